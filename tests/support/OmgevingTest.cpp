#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

// CTest gives every test the same environment: no display, no sound card, a
// UTF-8 locale. A test run without it would reach for the desktop's X server
// and sound card, or read names in the machine's own locale.
TEST(TestOmgeving, HeeftGeenSchermGeenGeluidskaartEnUtf8) {
    const std::pair<const char*, const char*> verwacht[] = {
        {"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"LC_ALL", "C.UTF-8"}};
    for (const auto& [naam, waarde] : verwacht) {
        EXPECT_STREQ(std::getenv(naam), waarde) << naam;
    }
}
