// The menus drawn from the generated content, read back as pixels: each
// shown menu leaves a picture, closed panels rasterise no transparent black, the turned in-game menu puts its panel on the
// other side, and the move list is clipped to design rows 139 to 784 (turned
// with its panel, and at another screen size through the scissor box).

#include "MenuTestSupport.h"
#include "boardgames/menus/DialogWindow.h"
#include "boardgames/menus/GameMenu.h"
#include "boardgames/menus/HistoryMenu.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofxFTGLFont.h"

namespace {

// Opaque pixels (alpha above 0) in a rectangle of the picture.
int opaqueIn(const ofPixels& px, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min<int>(px.getHeight(), y1); ++y) {
    for (int x = std::max(0, x0); x < std::min<int>(px.getWidth(), x1); ++x) n += px.getColor(x, y).a > 0;
  }
  return n;
}

// Rows are bars: each text's box is 20 pixels high, and it is drawn as a box
// 300 wide that reaches up to the row above (rows lie 65 apart), so the
// rows together paint one unbroken band.
class BarFont : public ofxFTGLFont {
 public:
  ofRectangle getStringBoundingBox(const std::wstring&, float x, float y) override {
    return ofRectangle(x, y - 20, 300, 20);
  }
  void drawString(const std::wstring&, float x, float y) override { ofDrawRectangle(x, y - 66, 300, 67); }
};

// The first and last picture rows holding a white pixel (-1 when none).
std::pair<int, int> whiteRows(const ofPixels& px) {
  int first = -1, last = -1;
  for (int y = 0; y < static_cast<int>(px.getHeight()); ++y) {
    for (int x = 0; x < static_cast<int>(px.getWidth()); ++x) {
      ofColor c = px.getColor(x, y);
      if (c.a > 200 && c.r > 200 && c.g > 200 && c.b > 200) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

class MenusDrawn : public menu_test::SceneFixture {
 protected:
  void SetUp() override {
    std::string why;
    if (!ofOffscreenContext::make(&why)) GTEST_FAIL() << why;
    SceneFixture::SetUp();
  }
  ofPixels render(const std::function<void()>& draw) {
    return ofRenderToPixels(1920, 1080, [&] {
      glScissor(0, 0, 1920, 1080);
      draw();
    });
  }
};

TEST_F(MenusDrawn, EveryShownMenuLeavesAPicture) {
  boardgames::StartMenu start;
  boardgames::PlayerMenu players;
  boardgames::ParamsMenu params;
  boardgames::DialogWindow dialog;
  start.setup(scene.get());
  players.setup(scene.get());
  params.setup(scene.get());
  dialog.setup(scene.get());
  perFrame = [&] {
    start.update();
    players.update();
    params.update();
    dialog.update();
  };
  start.show(true);
  players.show();
  params.show(true);
  dialog.open(boardgames::DIALOG_EXIT, L"\u0412\u042b \u0423\u0412\u0415\u0420\u0415\u041d\u042b?", "");
  ASSERT_TRUE(until([&] {
    return start.getState() == boardgames::MENU_SHOWN && players.getState() == boardgames::MENU_SHOWN &&
           params.getState() == boardgames::MENU_SHOWN && dialog.getState() == boardgames::MENU_SHOWN;
  }));
  settle();
  // Pictures: the button areas of each menu hold drawn pixels.
  ofPixels startPx = render([&] { start.draw(); });
  EXPECT_GT(opaqueIn(startPx, 0, 0, 1920, 1080), 1920 * 1080 * 9 / 10);  // the dark background
  ofPixels playersPx = render([&] { players.draw(); });
  EXPECT_GT(opaqueIn(playersPx, 560, 380, 920, 660), 360 * 280 / 2);  // "one"
  ofPixels paramsPx = render([&] { params.draw(); });
  EXPECT_GT(opaqueIn(paramsPx, 77, 272, 725, 324), 600 * 50);        // name box 1
  EXPECT_EQ(opaqueIn(paramsPx, 1203, 272, 1851, 324), 0);            // no box 2 for one player
  EXPECT_GT(opaqueIn(paramsPx, 400, 440, 700, 550), 300 * 110 / 2);  // "level_easy"
  ofPixels dialogPx = render([&] { dialog.draw(); });
  EXPECT_GT(opaqueIn(dialogPx, static_cast<int>(dialog.backgroundRect.x), 396,
                     static_cast<int>(dialog.backgroundRect.getRight()), 683),
            static_cast<int>(dialog.backgroundRect.width * 287 * 0.9));
  EXPECT_EQ(opaqueIn(dialogPx, 0, 0, 1920, 390), 0);
}

TEST_F(MenusDrawn, TurnedGameMenuDrawsItsPanelOnTheOtherSide) {
  for (bool turned : {false, true}) {
    boardgames::GameMenu menu;
    menu.setup(scene.get());
    menu.rotated = turned;
    perFrame = [&] { menu.update(); };
    menu.showMenuButton();
    settle();
    menu.open();
    ASSERT_TRUE(until([&] { return menu.getState() == boardgames::MENU_SHOWN; }));
    settle();
    ofPixels px = render([&] { menu.draw(); });
    const int right = opaqueIn(px, 1245, 0, 1920, 1080), left = opaqueIn(px, 0, 0, 675, 1080);
    EXPECT_GT(turned ? left : right, 675 * 1080 * 9 / 10) << turned;
    EXPECT_EQ(turned ? right : left, 0) << turned;
  }
}

// Closed, the game menu, the history panel (with moves in its list) and the
// dialog leave their fully transparent black out: they rasterise no more
// than the menu button, far from the panel's 675 x 1081 pixels each frame
// of a game would otherwise pay for. (Counted by an occlusion query: with
// the depth test off every rasterised fragment passes.)
TEST_F(MenusDrawn, ClosedPanelsRasteriseNoTransparentBlack) {
  boardgames::GameMenu menu;
  boardgames::HistoryMenu history;
  boardgames::DialogWindow dialog;
  boardgames::HistoryList list;
  list.setFont(std::make_unique<BarFont>());
  list.setup(ofRectangle(63, 140, 520, 645));
  std::vector<std::wstring> moves(10, L"e2-e4");
  list.setMoves(moves, moves);
  menu.setup(scene.get());
  history.setup(scene.get());
  history.list = &list;
  dialog.setup(scene.get());
  perFrame = [&] {
    menu.update();
    history.update();
    dialog.update();
  };
  menu.showMenuButton();
  history.showMenuButton();
  // The dialog once opened and closed again, so its box has a size.
  dialog.open(boardgames::DIALOG_EXIT, L"\u0412\u042b \u0423\u0412\u0415\u0420\u0415\u041d\u042b?", "");
  ASSERT_TRUE(until([&] { return dialog.getState() == boardgames::MENU_SHOWN; }));
  dialog.close();
  ASSERT_TRUE(until([&] { return dialog.getState() == boardgames::MENU_HIDDEN; }));
  ASSERT_GT(dialog.backgroundRect.width, 0);
  settle();
  ASSERT_EQ(menu.getState(), boardgames::MENU_HIDDEN);
  ASSERT_EQ(history.getState(), boardgames::MENU_HIDDEN);
  ASSERT_EQ(dialog.getState(), boardgames::MENU_HIDDEN);
  const std::pair<const char*, std::function<void()>> panels[] = {
      {"game menu", [&] { menu.draw(); }}, {"history", [&] { history.draw(); }}, {"dialog", [&] { dialog.draw(); }}};
  for (const auto& [name, draw] : panels) {
    SCOPED_TRACE(name);
    GLuint samples = 0;
    render([&] {
      GLuint query = 0;
      glGenQueries(1, &query);
      glDisable(GL_DEPTH_TEST);
      glBeginQuery(GL_SAMPLES_PASSED, query);
      draw();
      glEndQuery(GL_SAMPLES_PASSED);
      glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
      glDeleteQueries(1, &query);
    });
    EXPECT_LT(samples, 675u * 1081u / 20);
  }
}

TEST_F(MenusDrawn, MoveListIsClippedToItsBandTurnedAndAtOtherSizes) {
  boardgames::HistoryList list;
  list.setFont(std::make_unique<BarFont>());
  list.setup(ofRectangle(63, 140, 520, 645));
  std::vector<std::wstring> moves(40, L"e2-e4");
  list.setMoves(moves, moves);
  struct Case {
    int width, height;     // the picture
    ofRectangle viewport;  // where the design frame is fitted
    bool turned;
    float scroll;
  };
  for (const Case& c : {Case{1920, 1080, ofRectangle(0, 0, 1920, 1080), false, -300},
                        Case{1920, 1080, ofRectangle(0, 0, 1920, 1080), true, -300},
                        Case{1280, 1024, ofRectangle(0, 152, 1280, 720), false, -300},
                        Case{1280, 1024, ofRectangle(0, 152, 1280, 720), true, -300}}) {
    SCOPED_TRACE(std::to_string(c.width) + (c.turned ? " turned" : ""));
    list.scroll = list.targetScroll = c.scroll;
    ofPixels px = ofRenderToPixels(c.width, c.height, [&] {
      // As the screens do: the scissor box is the fitted viewport.
      glScissor(static_cast<GLint>(c.viewport.x), static_cast<GLint>(c.viewport.y),
                static_cast<GLsizei>(c.viewport.width), static_cast<GLsizei>(c.viewport.height));
      ofPushMatrix();
      ofTranslate(c.viewport.x, c.viewport.y);
      ofScale(c.viewport.width / 1920.0f, c.viewport.height / 1080.0f);
      if (c.turned) boardgames::pushTurned();
      list.draw(0, 220, c.turned);
      if (c.turned) ofPopMatrix();
      ofPopMatrix();
    });
    const float k = c.viewport.height / 1080.0f;
    const float top = c.turned ? 1080 - 784 : 139, bottom = c.turned ? 1080 - 139 : 784;
    auto [first, last] = whiteRows(px);
    ASSERT_GE(first, 0);
    EXPECT_NEAR(first, c.viewport.y + top * k, 2);
    EXPECT_NEAR(last, c.viewport.y + bottom * k, 2);
  }
}

}  // namespace
