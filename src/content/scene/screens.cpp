/*
 * Builds the canvas with the main menu, the win screen, the cash bar and the pool of coins.
 * BuildScreens adds the UiManager first, and the helpers for the menu, the win screen and the cash
 * bar store their widgets and buttons in it. The cash text goes to a CurrencyManager on the same
 * canvas. Offsets and sizes are in canvas units, while anchors are fractions of the screen counted
 * from its middle.
 */
#include "content/scene/screens.h"

#include "content/decor/motions.h"
#include "content/look/sprites.h"
#include "content/scene/parts.h"
#include "gameplay/currency_manager.h"
#include "gameplay/pools/coin_particle_manager.h"
#include "gameplay/screens/ui_manager.h"
#include "gameplay/screens/upgrade_button.h"

namespace marlowfen {
namespace {

using namespace palette;

// Anchors run from -0.5 to 0.5 with 0 in the middle, so half a screen up is the top edge.
constexpr Vec2 kTopEdge{0, 0.5f};
constexpr Vec2 kBottomEdge{0, -0.5f};
/// Both large buttons are here, 65 % of the way down, so that a thumb can stay where it is.
constexpr Vec2 kThumb{0, -0.15f};

Widget& AddWidget(SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset = Vec2(0)) {
    auto& widget = parent.AddChild(std::move(name)).Add<Widget>();
    widget.anchor = anchor;
    widget.anchoredPosition = offset;
    return widget;
}

// The label also names the object, so it is copied there first and moved into the text last.
Button& AddLargeButton(SceneObject& parent, std::string label) {
    constexpr Vec2 kSize{600, 190};
    auto& button = AddWidget(parent, label, kThumb).Object().Add<Button>();
    button.size = kSize;
    // The swell is on a child, so the button's own transform and size stay as they are while the
    // face pulses.
    SceneObject& face = button.Object().AddChild("Face");
    face.Add<Sway>().swell = 0.025f;
    AddImage(face, Vec3(0), sprites::Slab(kSize, kGood));
    AddText(face, {0, 10, 0}, {.size = 84}, std::move(label));
    return button;
}

/// Under the start button, and hidden with it.
void AddTitleAndHint(SceneObject& startButton) {
    // The button stands at kThumb, so its negative takes the title back to the middle. What is
    // left is 0.25 of the height above it, and 125 units more.
    SceneObject& title = AddWidget(startButton, "Title", -kThumb + kTopEdge * 0.5f, {0, 125}).Object();
    SceneObject& flame = AddImage(title, {0, 104, 0}, sprites::Flame(), 1.3f).Object();
    flame.Add<Sway>().turn = kForward * 4.0f;
    AddText(title, Vec3(0), {.size = 112, .maxWidth = 960, .shading = Rgb(0xFF8C40)}, "MARLOWFEN").color = kHeatYellow;
    AddText(title, {0, -116, 0}, {.size = 38}, "Get hot. Melt deep.");

    SceneObject& hint = startButton.AddChild("Hint", {0, -156, 0});
    hint.Add<Sway>().move = kRight * 14.0f;
    for (const float side : {-1.0f, 1.0f}) {
        // One sprite serves both ends: side 1 turns it by 0 degrees and side -1 by 180.
        AddImage(hint, {side * 232, 0, 0}, sprites::Arrow(), 0.55f).GetTransform().Rotate({0, 0, 90 - side * 90});
    }
    AddText(hint, Vec3(0), {.size = 36}, "Drag to steer");
}

// Both states of the card are built at once, as two children, so a change of state is a matter of
// switching one off and the other on. Heat stands on the left and income on the right.
UpgradeButton& AddCard(SceneObject& panel, UpgradeButton::UpgradeType type) {
    using sprites::CardLook;
    const bool heat = type == UpgradeButton::UpgradeType::Heat;
    const Sprite icon = heat ? sprites::Flame() : sprites::Banknotes();
    const Color color = heat ? kHeatCard : kCash;
    constexpr Vec3 kPrice{sprites::kCardPrice, 0};
    constexpr Vec3 kLevel{82, 26, 0};

    SceneObject& root = AddWidget(panel, "Card", kBottomEdge * 0.9f, {heat ? -255 : 255, 160}).Object();
    auto& card = root.Add<UpgradeButton>();
    card.upgradeType = type;
    card.myButton = root.Add<Button>();
    card.myButton->size = sprites::kCardSize;

    card.normalState = root.AddChild("On sale");
    card.colorCashIcon = sprites::Card(icon, color, CardLook::OnSale);
    card.grayCashIcon = sprites::Card(icon, color, CardLook::TooDear);
    // Begins with the gray picture; the card holds both pictures, so they can be swapped without
    // building anything.
    card.cashIcon = AddImage(*card.normalState, Vec3(0), card.grayCashIcon);
    card.upgradeLevel = AddText(*card.normalState, kLevel, {.size = 38, .maxWidth = 240});
    card.nextUpgradePriceText = AddText(*card.normalState, kPrice + kRight * 50.0f, {.size = 56, .maxWidth = 230});

    card.maxState = root.AddChild("Maxed");
    AddImage(*card.maxState, Vec3(0), sprites::Card(icon, color, CardLook::Maxed));
    AddImage(*card.maxState, kLevel, sprites::Crown(), 0.8f);
    AddText(*card.maxState, kPrice, {.size = 56}, "MAX");
    card.maxState->SetActive(false);

    // On the root and not in a state, so the name stays when the card is maxed out.
    AddText(root, {kLevel.x, 106, 0}, {.size = 40}, heat ? "HEAT" : "INCOME");
    return card;
}

void AddMainMenu(SceneObject& canvas, UiManager& ui) {
    ui.buttonParent = AddWidget(canvas, "Menu panel", Vec2(0));
    ui.evolveUpgradeButton = AddCard(ui.buttonParent->Object(), UpgradeButton::UpgradeType::Heat);
    ui.incomeUpgradeButton = AddCard(ui.buttonParent->Object(), UpgradeButton::UpgradeType::Income);
    // A child of the canvas, not of the panel: hiding the panel alone would leave the button and
    // the title under it in view.
    ui.startGameButton = AddLargeButton(canvas, "PLAY");
    AddTitleAndHint(ui.startGameButton->Object());
}

// The card stays above the ball, so that the depth it reached can still be read.
void AddWinScreen(SceneObject& canvas, UiManager& ui) {
    SceneObject& screen = canvas.AddChild("Win screen");
    // Off from the start, so nothing that is added below shows until the screen is switched on.
    screen.SetActive(false);
    ui.winScreenCanvas = screen;

    SceneObject& card = AddWidget(screen, "Card", Vec2(0), {0, 505}).Object();
    card.Add<PopIn>();
    AddEffect(card, {0, 80, 0}, effects::Confetti()).Play();
    // These parts share one depth, so keep them in this order: backing, header and pill first,
    // then what lies on them.
    AddImage(card, Vec3(0), sprites::Slab({800, 400}, Lighter(kIce, 0.55f)));
    AddImage(card, {0, 196, 0}, sprites::Slab({640, 150}, kHeatCard));
    AddImage(card, {0, -66, 0}, sprites::Pill({660, 170}, WithAlpha(kInk, 0.85f)));
    AddImage(card, {-215, -66, 0}, sprites::Banknotes(), 1.25f);
    AddText(card, {0, 204, 0}, {.size = 74}, "MELTED!");
    AddText(card, {0, 66, 0}, {.size = 40}, "Cash collected");
    ui.winScreenCashBar = AddText(card, {70, -66, 0}, {.size = 96, .maxWidth = 400});
    ui.finishGameButton = AddLargeButton(screen, "NEXT");
}

void AddCashBar(SceneObject& canvas, UiManager& ui) {
    constexpr Vec2 kIcon{-135, 0};
    ui.cashBar = AddWidget(canvas, "Cash bar", kTopEdge, {0, -88});
    SceneObject& bar = ui.cashBar->Object();
    AddImage(bar, Vec3(0), sprites::Pill({420, 104}, WithAlpha(kInk, 0.72f)));
    AddImage(bar, {kIcon, 0}, sprites::Banknotes(), 0.78f);
    // Uses the same offset as the banknotes, so that coins flying to this point end at the icon.
    // Move both through kIcon.
    ui.cashBarParticleFinalPoint = AddWidget(bar, "Coin target", Vec2(0), kIcon);
    canvas.Add<CurrencyManager>().cashText = AddText(bar, {50, 0, 0}, {.size = 54, .maxWidth = 250});
}

void AddCoinPool(SceneObject& canvas) {
    auto& pool = canvas.AddChild("Coins").Add<CoinParticleManager>();
    // The sprite is made once, when the pool is set up, and kept in the lambda; a coin built later
    // takes it from there. The object that is passed in is filled and returned.
    pool.rigidbodyCoinTemplate = [sprite = sprites::Coin()](SceneObject& coin) -> SceneObject& {
        coin.Add<Image>().sprite = sprite;
        return coin;
    };
}

}  // namespace

void BuildScreens(Scene& scene) {
    SceneObject& canvas = scene.AddObject("Canvas");
    canvas.layer = Layer::Screen;
    // Must come before the helpers, which write their parts into it.
    auto& ui = canvas.Add<UiManager>();
    AddMainMenu(canvas, ui);
    AddWinScreen(canvas, ui);
    AddCashBar(canvas, ui);
    AddCoinPool(canvas);
}

}  // namespace marlowfen
