-- The scenes by build index, from 0. Each is the file of its name in this folder.
return { "Intro", "Mainmenu", "Loading", "Downtown", "Depot", "Stadium", "Range" }
