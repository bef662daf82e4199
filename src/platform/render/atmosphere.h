#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// The light and air of a place. The defaults are a clear afternoon.
struct Lighting {
    float sunPitch = 48;  ///< Degrees above the horizon.
    float sunYaw = 35;    ///< The heading along which the light travels.
    Color sunColor{0.62F, 0.55F, 0.42F, 1};
    Color skyLight{0.58F, 0.62F, 0.74F, 1};     ///< Ambient light on what faces up.
    Color groundLight{0.46F, 0.42F, 0.42F, 1};  ///< Ambient light on what faces down.
    Color zenith{0.27F, 0.5F, 0.8F, 1};
    Color horizon{0.78F, 0.84F, 0.88F, 1};  ///< Also the colour of the fog.
    float fogStart = 35;                    ///< Metres.
    float fogEnd = 190;                     ///< Metres; nothing is drawn beyond.
    float shadowRange = 45;  ///< Metres from the camera. Shorter is sharper; 0 means no shadows.

    /// The way that sunlight travels, of length 1.
    Vec3 sunTravel() const;
};

/// Gives a scene its sun, ambient light, sky and fog. Of those running, the one enabled last counts.
class Atmosphere : public Component, public Lighting {
public:
    static void describe(Description<Atmosphere>& description);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace holdout
