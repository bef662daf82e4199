-- Runs the menu's first frame, says how much memory is resident then, and leaves without tidying up.
wait(0)
local status = io.open("/proc/self/status"):read("a")
io.write(scene(), " ", status:match("VmRSS:%s*(%d+)"), "\n")
io.flush()
os.exit(0, false)
