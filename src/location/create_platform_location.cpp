/*
 * Chooses at build time which location class start-up gets: WindowsLocation under _WIN32, else
 * WineLocation on its default prefix.
 */
#include "location/game_location.h"

#ifdef _WIN32
#include "location/windows_location.h"
#else
#include "location/wine_location.h"
#endif

namespace treasure {

std::unique_ptr<GameLocation> CreatePlatformLocation() {
#ifdef _WIN32
    return std::make_unique<WindowsLocation>();
#else
    return std::make_unique<WineLocation>(WineLocation::DefaultPrefix());
#endif
}

} // namespace treasure
