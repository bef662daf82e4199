#pragma once

#include "platform/scene/template.h"
#include "platform/shooter/items/item.h"

namespace holdout {

/// A gun with a magazine. Its shots are paced by game time, so that holding the trigger fires as many at any
/// frame rate, and each is a swept bullet that no wall lets through.
class Firearm : public Item {
public:
    int magazineSize = 12;
    int bulletsInMagazine = -1;  ///< A full magazine unless the scene says otherwise.
    int totalBullets = 0;        ///< Carried besides the magazine.
    int maxBullets = 999;        ///< Carried at most besides the magazine.
    bool automatic = false;      ///< Fires for as long as the trigger is held.
    float shotsPerSecond = 4;
    float reloadSeconds = 1.5F;
    float damage = 25;
    float bulletSpeed = 150;  ///< m/s
    float range = 200;        ///< m
    float spread = 1.5F;      ///< Degrees off the aim at most; a third of it while zoomed.
    int pellets = 1;          ///< Bullets a shot; each deals `damage`.
    float push = 1;           ///< m/s that a bullet gives what it hits.
    /// What its bullets are tagged: what breaks depends on it ("Bullet", "BulletShotgun", "BulletHeavy").
    std::string bulletTag = "Bullet";
    Ref<Object> muzzle;  ///< Where the flash shows; unset, it is the aiming pivot.
    Template bullet;     ///< What flies: drawing only, since the bullet's own sweep does the hitting.
    Template muzzleFlash;
    Template impact;  ///< Where a bullet hits scenery.
    Template wound;   ///< Where a bullet hurts somebody.
    LayerMask hitMask = LayerMask::of(
        {layer::world, layer::player, layer::character, layer::vehicle, layer::corpse, layer::corpseAtRest});

    bool isReloading() const { return time().now() < reloadEnd_; }
    int shotsFired() const { return shotsFired_; }

    void use(const ItemInputs& inputs) override;
    void stow() override { reloadEnd_ = 0; }
    void reload();
    /// Adds bullets to those carried, up to the most it can carry. Returns how many it took.
    int addBullets(int count);

    static void describe(Description<Firearm>& description);

private:
    void onCreate() override;
    void fire();
    /// One bullet, on its way from `origin`.
    void launch(const Vec3& origin, const Vec3& direction, Object& shooter);
    void finishReload();

    double nextShot_ = 0;
    double reloadEnd_ = 0;
    int shotsFired_ = 0;
    bool reloadPending_ = false;
};

}  // namespace holdout
