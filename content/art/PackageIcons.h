// PackageIcons: the pictures of a package's content rows, registered as sprites under the paths the
// records name ("Sprites/Icon/Package/<fileName>", see PackageInfo.h), one per content name of the
// catalogue. Called by RegisterContent(); main thread only.
#pragma once

namespace PackageIcons {

void Register();

}  // namespace PackageIcons
