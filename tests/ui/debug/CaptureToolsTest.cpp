/*
 * Tests the debug tools that prepare pictures of the game: the key C, which writes a numbered set
 * of three screenshots, and the options menu, which hides, recolours and moves parts of the scene.
 * ScreenShots runs the maker over a bare engine and decides by a flag when picture requests are
 * answered. StorePictures has the real display answer them. CaptureOptions works the menu in the
 * gameplay scene, where choices pass through prefs: a test stores them before Open, and the menu
 * applies them as it starts.
 */
#include "support/GameTest.h"

#include "app/Display.h"
#include "drive/Commands.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Captures.h"
#include "framework/services/QuarnAdsManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/camera/MainCamera.h"
#include "gameplay/theme/ColorSet.h"
#include "gameplay/theme/colorSchemen.h"
#include "rewards/keychest/ChestItems.h"
#include "rewards/skins/ChallengeManager.h"
#include "ui/debug/ExtraOptionsMenu.h"
#include "ui/debug/ScreenShotMaker.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The key C over an engine that serves the pictures asked for with blank ones, while it is let.
class ScreenShots : public EngineTest {
protected:
    ScreenShots() {
        device->dataFolder = folder.Path();
        maker = CreateObject("Maker").Add<ScreenShotMaker>();
        maker->canvas = CreateObject("Canvas");
    }
    // Members are destroyed after this body, so quitting here lets the scene end while the folder
    // and the flag still exist.
    ~ScreenShots() override { Quit(); }

    void Frame() {
        runtime->Frame(time::kFixedStep, [this] {
            // While "serves" is false requests stay unanswered and the set stays open, which lets
            // a test act in the middle of one.
            if (serves) captures::Serve([](Int2 size) { return Bitmap::Blank(size); });
        });
    }
    // Takes two frames, one with the key down and one with it up, so that the next call is a new
    // press.
    void PressC() {
        input::feed::KeyDown(Key{'C'});
        Frame();
        input::feed::KeyUp(Key{'C'});
        Frame();
    }
    // Ten frames bound the loop, so a set that never ends fails here and does not hang. The
    // assertion leaves only this helper; the calling test goes on.
    void FinishSet() {
        for (int frame = 0; maker && maker->IsCapturing() && frame < 10; ++frame) Frame();
        ASSERT_FALSE(maker && maker->IsCapturing());
    }
    std::optional<Int2> Picture(std::string_view name) const { return drive::PngSize(folder.Path() / name); }
    /// 2 for RGB, 6 for RGB with alpha.
    int ColourType(std::string_view name) const {
        std::ifstream file(folder.Path() / name, std::ios::binary);
        // In a PNG the colour type is byte 25, after 8 bytes of signature, 8 of chunk header, 8 of
        // width and height and 1 of bit depth. A missing or shorter file gives -1.
        std::array<char, 26> start{};
        return file.read(start.data(), start.size()) ? start[25] : -1;
    }

    TemporaryFolder folder;
    Ref<ScreenShotMaker> maker;
    bool serves = true;
};

TEST_F(ScreenShots, EachSetFillsTheThreeScreensAndIsNumberedOnFromTheLast) {
    PressC();
    FinishSet();
    EXPECT_EQ(Picture("iPhonePlus_1.png"), Int2(1242, 2208));
    EXPECT_EQ(Picture("iPadPro_1.png"), Int2(2048, 2732));
    EXPECT_EQ(Picture("iPhoneX_1.png"), Int2(1125, 2436));
    for (const char* name : {"iPhonePlus_1.png", "iPadPro_1.png", "iPhoneX_1.png"})
        EXPECT_EQ(ColourType(name), 2) << name << ": the stores take no alpha channel";
    EXPECT_EQ(prefs::GetInt("ScreenShotNumber"), 1);
    EXPECT_EQ(
        CountLogged(log::Level::Info, "Screenshots saved to: " + (folder.Path() / "iPhoneX_1.png").string()),
        1);

    prefs::SetInt("ScreenShotNumber", 6); // as a later launch finds it
    PressC();
    FinishSet();
    EXPECT_TRUE(Picture("iPhoneX_7.png"));
    // The number has to come from the stored 6: a maker counting for itself would have gone from 1
    // to 2.
    EXPECT_FALSE(Picture("iPhoneX_2.png"));
    EXPECT_EQ(prefs::GetInt("ScreenShotNumber"), 7);
}

TEST_F(ScreenShots, CDuringASetIsIgnored) {
    // Holds the first set open, so the second press is sure to fall inside it.
    serves = false;
    PressC();
    // The canvas is hidden for as long as a set is being taken, to keep it out of the pictures.
    EXPECT_FALSE(maker->canvas->IsActiveSelf());
    PressC();
    serves = true;
    FinishSet();
    EXPECT_TRUE(maker->canvas->IsActiveSelf());
    EXPECT_EQ(prefs::GetInt("ScreenShotNumber"), 1);
    EXPECT_FALSE(Picture("iPhonePlus_2.png"));
    EXPECT_EQ(CountLogged(log::Level::Info, "Screenshots saved to: "), 1);
}

TEST_F(ScreenShots, AFailureIsLoggedAsOneAndTheCanvasComesBackWhateverHappens) {
    fs::create_directory(folder.Path() / "iPadPro_1.png"); // where no file can be written
    ExpectError("iPadPro_1.png could not be written");
    PressC();
    FinishSet();
    EXPECT_TRUE(maker->canvas->IsActiveSelf());
    // One picture that cannot be written must not cost the other two, yet the closing message is
    // withheld, as the set is not complete.
    EXPECT_TRUE(Picture("iPhonePlus_1.png") && Picture("iPhoneX_1.png"));
    EXPECT_EQ(CountLogged(log::Level::Info, "Screenshots saved to: "), 0);

    // The maker goes in the middle of a set.
    serves = false;
    PressC();
    // Kept separately, because the canvas can no longer be reached through the maker once that is
    // destroyed.
    const Ref<Object> canvas = maker->canvas;
    maker->object.Destroy();
    Frame();
    EXPECT_TRUE(canvas->IsActiveSelf());
}

TEST(StorePictures, AreAlsoDrawnWhereTheGameDrawsEveryFrame) {
    TemporaryFolder folder;
    drive::Driver driver(Options::Parse({"--data-dir", folder.Path()}, Options::Audience::Driver));
    ASSERT_TRUE(driver.Execute("until button Settings")->ok);
    Display& display = driver.GetDisplay();
    input::feed::KeyDown(Key{'C'});
    // Nothing serves blank pictures here: drawing the display has to answer the requests, each in
    // its own size and not that of the window. C stays down for all five frames.
    for (int frame = 0; frame < 5; ++frame) driver.Step([&] { display.Draw(); });
    input::feed::KeyUp(Key{'C'});
    EXPECT_EQ(drive::PngSize(folder.Path() / "iPadPro_1.png"), Int2(2048, 2732));
    EXPECT_EQ(drive::PngSize(folder.Path() / "iPhoneX_1.png"), Int2(1125, 2436));
}

/// The options menu in the real gameplay scene.
class CaptureOptions : public GameTest {
protected:
    void Open() { Do("until button Settings; key F1; tap \"Capture options\"; until button CloseOptions 1"); }
    // Valid only after Open, since the menu has to have started before there is an instance.
    static ExtraOptionsMenu& Menu() { return *ExtraOptionsMenu::instance; }
    static Object& View() { return Camera::Main()->object; }
    static ColorSet Tones(const MaterialPtr& material) { return ColorSet::Of(*material); }
    // The order matters: god mode comes last, at index 8, and the test of the defaults tells it
    // from the others by that index.
    static std::vector<Ref<Object>> Points() {
        ExtraOptionsMenu& menu = Menu();
        return {menu.toggleSkinPoint,           menu.toggleSpotPoint,
                menu.toggleSplashPoint,         menu.toggleBgPoint,
                menu.toggleProgressBarPoint,    menu.toggleScoreTextPoint,
                menu.toggleScoreIncrementPoint, menu.toggleRewardMessagePoint,
                menu.toggleGodModePoint};
    }
};

TEST_F(CaptureOptions, OnAnEmptyStoreAllShowsAndNothingMoves) {
    Do("until button Settings");
    EXPECT_TRUE(*QuarnAdsManager::isAdsAvailable) << "the menu starts only when it is opened";
    Open();
    EXPECT_FALSE(*QuarnAdsManager::isAdsAvailable);
    const auto points = Points();
    // The eight things that can be shown start switched on; god mode alone starts off.
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i]->IsActiveSelf(), i < 8) << i;
    const mc& ball = *mc::Instance();
    EXPECT_TRUE(ball.isSpotAvailable && ball.isScoreIncrementAvailable && ball.isRewardMessageAvailable);
    EXPECT_FALSE(ball.isImmortal);
    EXPECT_EQ(View().LocalPosition(), Vec3(0));
    EXPECT_EQ(View().LocalEuler(), Vec3(0));
    EXPECT_EQ(Menu().offsetTextX->text, "0");
    EXPECT_EQ(time::Scale(), 1);
    const colorSchemen& schemes = *colorSchemen::Instance();
    EXPECT_EQ(Tones(schemes.platformRef).main, Tones(schemes.platform[0]).main);
    // Opening the menu writes the defaults of toggles and sliders to the store, but a colour
    // nobody has picked stays absent.
    Do("expect pref EOP_TG_Skin 1; expect pref EOP_TG_God 0; expect pref EOP_SL_RZ 0.0; expect pref "
       "EOP_SL_GS 1.0; "
       "expect no pref EOP_SID_TowerCL");
}

TEST_F(CaptureOptions, StoredChoicesComeBackAndColoursOutOfRangeReadAsTheFirst) {
    // SkinCL 2 is a valid index and must be used. 9, -3 and 99 lie outside their lists and must
    // fall back to entry 0 without reading past either end. Level 3 is set so that a platform
    // still coloured by the level would show.
    Do("set currentLevel 3; set EOP_TG_Skin 0; set EOP_TG_God 1; set EOP_SL_DX 2.5; set EOP_SL_RY 7.25; "
       "set EOP_SL_GS 0.5; set EOP_SID_SkinCL 2; set EOP_SID_TowerCL 9; set EOP_SID_BGCL -3; set "
       "EOP_SID_Spot 99");
    Open();
    EXPECT_FALSE(Menu().toggleSkinPoint->IsActiveSelf());
    for (const Ref<Object> each : Menu().skinSet) EXPECT_FALSE(each->IsActiveSelf());
    EXPECT_TRUE(mc::Instance()->isImmortal);
    EXPECT_FLOAT_EQ(View().LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(View().LocalEuler().y, 7.25f);
    EXPECT_EQ(Menu().offsetTextX->text, "2.5");
    // 7.25 lies exactly between two tenths and goes to the even one, 7.2, while the camera keeps
    // the full 7.25.
    EXPECT_EQ(Menu().eulersTextY->text, "7.2");
    EXPECT_EQ(time::Scale(), 0.5f);

    const colorSchemen& schemes = *colorSchemen::Instance();
    EXPECT_EQ(Tones(schemes.mcRef).mid, Tones(schemes.mcC[2]).mid);
    EXPECT_EQ(Tones(schemes.platformRef).main, Tones(schemes.platform[0]).main) << "not the level's scheme 3";
    EXPECT_EQ(Tones(schemes.backgroundRef).main, Tones(schemes.background[0]).main);
    EXPECT_EQ(schemes.spot->sprite, schemes.spotMaterials[0]);
}

TEST_F(CaptureOptions, ACameraValueShowsToATenthWithHalvesToEven) {
    // 1.25 and -1.25 are exact in binary, so they are true ties and go to the even tenth. -0.04
    // must lose its minus sign along with its digits, and 19.96 rounds up to 20 without a trailing
    // ".0".
    const std::pair<float, const char*> cases[] = {{1.25f, "1.2"}, {1.35f, "1.4"}, {-1.25f, "-1.2"}, {0, "0"},
                                                   {-0.04f, "0"},  {2, "2"},       {19.96f, "20"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ExtraOptionsMenu::ValueText(value), text) << value;

    Open();
    // Setting the slider has to reach the label, the camera and the store; only the label is
    // rounded, the store keeps 1.35.
    Menu().sliderEulersZ->SetValue(1.35f);
    EXPECT_EQ(Menu().eulersTextZ->text, "1.4");
    EXPECT_FLOAT_EQ(View().LocalEuler().z, 1.35f);
    Do("expect pref EOP_SL_RZ 1.35");
    Menu().ResetEulersZ(Menu().sliderEulersZ);
    EXPECT_EQ(Menu().eulersTextZ->text, "0");
    EXPECT_EQ(View().LocalEuler().z, 0);
}

TEST_F(CaptureOptions, EachToggleFlipsWhatItSwitches) {
    Open();
    ExtraOptionsMenu& menu = Menu();
    const mc& ball = *mc::Instance();
    using Flip = void (ExtraOptionsMenu::*)(Ref<Object>);
    // Each case ties a method to its marker, its key in the store and a check of the thing it
    // switches. Most checks look at one object or flag only; the background's looks at the
    // camera's blur.
    const std::tuple<Flip, Ref<Object>, std::string_view, std::function<bool()>> cases[] = {
        {&ExtraOptionsMenu::ToggleSkin, menu.toggleSkinPoint, "EOP_TG_Skin",
         [&] { return menu.skinSet[0]->IsActiveSelf(); }},
        {&ExtraOptionsMenu::ToggleSpot, menu.toggleSpotPoint, "EOP_TG_Spot",
         [&] { return ball.isSpotAvailable; }},
        {&ExtraOptionsMenu::ToggleSplash, menu.toggleSplashPoint, "EOP_TG_Splash",
         [&] { return menu.splashSet[0]->IsActiveSelf(); }},
        {&ExtraOptionsMenu::ToggleBackground, menu.toggleBgPoint, "EOP_TG_BG",
         [&] { return Camera::Main()->bokeh > 0; }},
        {&ExtraOptionsMenu::ToggleProgressBar, menu.toggleProgressBarPoint, "EOP_TG_PB",
         [&] { return menu.progressBar->IsActiveSelf(); }},
        {&ExtraOptionsMenu::ToggleScoreText, menu.toggleScoreTextPoint, "EOP_TG_Score",
         [&] { return menu.scoreSet[0]->IsActiveSelf(); }},
        {&ExtraOptionsMenu::ToggleScoreIncrement, menu.toggleScoreIncrementPoint, "EOP_TG_ScoreInc",
         [&] { return ball.isScoreIncrementAvailable; }},
        {&ExtraOptionsMenu::ToggleRewardMessage, menu.toggleRewardMessagePoint, "EOP_TG_RM",
         [&] { return ball.isRewardMessageAvailable; }},
        {&ExtraOptionsMenu::ToggleGodMode, menu.toggleGodModePoint, "EOP_TG_God",
         [&] { return ball.isImmortal; }}};
    for (const auto& [flip, point, key, holds] : cases) {
        const bool was = point->IsActiveSelf();
        // Marker and effect have to agree before the flip too, or the check after it could pass by
        // accident.
        EXPECT_EQ(holds(), was) << key;
        (menu.*flip)(point);
        Step();
        EXPECT_EQ(point->IsActiveSelf(), !was) << key;
        EXPECT_EQ(holds(), !was) << key;
        // The default of -1 keeps a key that was never written from passing as a stored 0.
        EXPECT_EQ(prefs::GetInt(key, -1), int(!was)) << key;
    }
}

TEST_F(CaptureOptions, ResetDataForgetsTheStoreAndWhatManagersHeld) {
    Do("set currentMaxLevel 11; set zorvik:chest:keys 2");
    Open();
    EXPECT_EQ(Zorvik::Chest::ChestManager::Keys(), 2);
    // Gives the manager a count of its own, so that clearing the store alone would leave something
    // behind.
    SetChallenges(ChallengeType::CT_Level, 7);
    Menu().ResetData();
    // Checked before any further frame, since the scene that loads next may write prefs again.
    EXPECT_THAT(prefs::All(), testing::IsEmpty());

    Do("until scene Preload 1; until button Settings");
    EXPECT_EQ(time::Scale(), 1);
    // Had they kept what they held, these two would write it back.
    SetChallenges(ChallengeType::CT_Skins, 0);
    // The two keys held before must be gone: a manager that still had them would store 3, a
    // cleared one stores 1.
    Zorvik::Chest::ChestManager::RewardKey();
    Do("expect no pref currentMaxLevel; expect pref challengeCounter0 0; expect pref zorvik:chest:keys 1; "
       "expect no pref EOP_TG_Skin; expect no button CloseOptions");
}

} // namespace
