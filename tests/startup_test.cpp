/*
 * Starts a whole game with Inicializar and checks the layout and draw order the screen is left
 * with. The first test repeats this in three window sizes: everything laid out in the play area
 * shifts by the centring offset, while the entry box does not. The second calls Ordenar_Ladrilhos
 * after startup and reads the stacking list from its end, where the front elements are.
 */
#include <gtest/gtest.h>

#include "shell/generico.h"
#include "world/view.h"

namespace velmora {
namespace {

TEST(Startup, CentringMovesThePlayAreaAndLeavesTheEntryBox) {
  struct Case {
    int w, h;
    double cell0_left, cell0_top, portrait_left, portrait_top;
  };
  // The offset is half of what the window has beyond 640 by 480: (1365 - 640) / 2 = 362.5, so half
  // pixels must survive. The portrait adds 600 to it.
  for (const Case c : {Case{640, 480, 0, 0, 600, 0}, Case{1024, 768, 192, 144, 792, 144},
                       Case{1365, 768, 362.5, 144, 962.5, 144}}) {
    Generico g(Host{c.w, c.h, ".", 1, {}});
    g.Inicializar();
    Screen& sc = g.screen();
    EXPECT_DOUBLE_EQ(sc.ImgPC(0).left, c.cell0_left) << c.w;
    EXPECT_DOUBLE_EQ(sc.ImgPC(0).top, c.cell0_top) << c.w;
    EXPECT_DOUBLE_EQ(sc.PCVisivel(0).left, c.portrait_left) << c.w;
    EXPECT_DOUBLE_EQ(sc.PCVisivel(0).top, c.portrait_top) << c.w;
    // Cell 164 is the last of 15 columns by 11 rows: 10 * 15 + 14.
    EXPECT_DOUBLE_EQ(sc.ImgPC(164).left, c.cell0_left + 14 * 32);
    EXPECT_DOUBLE_EQ(sc.ImgPC(164).top, c.cell0_top + 10 * 32);
    // The opening layout: four elements 78 px right; the note label stays; the entry box
    // keeps its designed place in window coordinates.
    EXPECT_DOUBLE_EQ(sc.Texto(0).left, 8 + 78 + c.cell0_left);
    EXPECT_DOUBLE_EQ(sc.Opcao().left, 40 + 78 + c.cell0_left);
    EXPECT_DOUBLE_EQ(sc.Seta().left, 0 + 78 + c.cell0_left);
    EXPECT_DOUBLE_EQ(sc.SubOpcao().left, 56 + c.cell0_left);
    EXPECT_DOUBLE_EQ(sc.Escrita().left, 40);
    EXPECT_DOUBLE_EQ(sc.Escrita().top, 424);
    EXPECT_TRUE(sc.Texto(0).visible);
    EXPECT_TRUE(sc.Opcao().visible);
    EXPECT_EQ(g.state().AtualDNA, 211);
    EXPECT_EQ(g.state().MaximoX, 199);
  }
}

TEST(Startup, StackingBringsCellsThenFrameThenAmountsToTheFront) {
  Generico g(Host{});
  g.Inicializar();
  Ordenar_Ladrilhos(g);
  const auto& order = g.screen().StackingOrder();
  const size_t n = order.size();
  for (int i = 0; i < 12; ++i) EXPECT_EQ(order[n - 12 + static_cast<size_t>(i)], Ids::kEfeito + i);
  EXPECT_EQ(order[n - 13], Ids::kSelecao);
  EXPECT_EQ(order[n - 14], Ids::kImgPC + 164);
  // Cell 0 lies 164 places behind cell 164, which leaves exactly enough room for the cells between
  // them.
  EXPECT_EQ(order[n - 14 - 164], Ids::kImgPC + 0);
}

}  // namespace
}  // namespace velmora
