/*
 * Checks the device context calls by drawing on small surfaces in memory and reading single pixels
 * back, and by comparing text sizes with the surface's own measures. Each test makes its own
 * surfaces or contexts, so no selected tool or map mode carries over to the next. Success is a
 * result of 1 or a handle other than 0; calls on handle 0 or on a deleted handle must give 0.
 * Colours are written blue, green, red from the high byte down, so 0x0000FF is red.
 */
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A white ground makes a pixel that nothing was drawn on read as 0xFFFFFF, which the tests use to
// prove where drawing stopped.
struct WhiteSurface : gdi::Surface {
    WhiteSurface(int width, int height) : gdi::Surface(width, height) { setBackColor(0xFFFFFF); }
};

TEST(DeviceContext, DisplayInformationContextAnswersTheScreen)
{
    const gdi::HDC ic = gdi::CreateIC(QStringLiteral("DISPLAY"), QString(), QString());
    ASSERT_NE(ic, 0);
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::HORZRES), 1024);
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::VERTRES), 768);
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::LOGPIXELSX), 96);
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::LOGPIXELSY), 96);
    // The width in millimetres follows from the pixels at 96 to the inch: 1024 * 25.4 / 96 is
    // 270.9, rounded to 271.
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::HORZSIZE), std::lround(1024 * 25.4 / 96));
    EXPECT_NE(gdi::GetDeviceCaps(ic, gdi::RASTERCAPS) & gdi::RC_STRETCHBLT, 0);
    EXPECT_GT(gdi::GetDeviceCaps(ic, gdi::POLYGONALCAPS), 0);
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::TECHNOLOGY), gdi::DT_RASDISPLAY);
    EXPECT_EQ(gdi::DeleteDC(ic), 1);
    // The deleted handle answers 0 from here on, and deleting it a second time fails.
    EXPECT_EQ(gdi::GetDeviceCaps(ic, gdi::HORZRES), 0);
    EXPECT_EQ(gdi::DeleteDC(ic), 0);
    // No printer layer linked here: an unknown device gives no context.
    EXPECT_EQ(gdi::CreateIC(QStringLiteral("winspool"), QStringLiteral("nothing"), QString()), 0);
}

TEST(DeviceContext, TextMetricsAgreeWithTheSurfaceMeasures)
{
    gdi::Surface surface(100, 100);
    surface.setScaleMode(gdi::vbPixels);
    surface.setFontSize(12);
    const gdi::HDC hdc = gdi::GetDC(surface.hWnd());
    ASSERT_EQ(hdc, surface.hDC());
    EXPECT_EQ(gdi::GetMapMode(hdc), gdi::MM_TEXT);
    gdi::TEXTMETRIC metrics;
    ASSERT_EQ(gdi::GetTextMetrics(hdc, &metrics), 1);
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_NEAR(metrics.tmHeight, surface.TextHeight(QStringLiteral("A")), 1);
    EXPECT_GT(metrics.tmAveCharWidth, 0);
    EXPECT_GE(metrics.tmMaxCharWidth, metrics.tmAveCharWidth);
    gdi::SIZE size;
    // The count of 5 limits the measure to "Hello", though the string goes on; the next line
    // compares it with that word alone.
    ASSERT_EQ(gdi::GetTextExtentPoint32(hdc, QStringLiteral("Hello world"), 5, &size), 1);
    EXPECT_NEAR(size.cx, surface.TextWidth(QStringLiteral("Hello")), 1);
    EXPECT_EQ(size.cy, metrics.tmHeight);
    // The surface's context outlives this release: the same handle is used again below.
    EXPECT_EQ(gdi::ReleaseDC(surface.hWnd(), hdc), 1);

    // The call returns the mode it replaces, here the MM_TEXT found at the start.
    EXPECT_EQ(gdi::SetMapMode(hdc, gdi::MM_TWIPS), gdi::MM_TEXT);
    ASSERT_EQ(gdi::GetTextExtentPoint32(hdc, QStringLiteral("Hello"), 5, &size), 1);
    // At 96 pixels to the inch a pixel is 1440 / 96 = 15 twips, so the tolerance of 15 is again
    // one pixel.
    EXPECT_NEAR(size.cx, surface.TextWidth(QStringLiteral("Hello")) * 15, 15);
    EXPECT_EQ(gdi::GetMapMode(hdc), gdi::MM_TWIPS);
    EXPECT_EQ(gdi::GetTextMetrics(0, &metrics), 0);
}

TEST(DeviceContext, PolygonFillsWithTheSelectedPenAndBrush)
{
    WhiteSurface surface(100, 100);
    const gdi::HDC hdc = surface.hDC();
    const gdi::HBRUSH brush = gdi::CreateSolidBrush(0x00FF00);
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, 0x0000FF);
    const gdi::HGDIOBJ oldBrush = gdi::SelectObject(hdc, brush);
    const gdi::HGDIOBJ oldPen = gdi::SelectObject(hdc, pen);
    EXPECT_NE(oldBrush, 0);
    const gdi::POINTAPI square[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    ASSERT_EQ(gdi::Polygon(hdc, square, 4), 1);
    // The surface keeps its default scale of twips, hence the factor 15 on pixel positions. Pixel
    // 30,30 lies inside and shows the brush, 10,30 lies on the left edge and shows the pen, and
    // 60,30 lies outside.
    EXPECT_EQ(surface.Point(30 * 15, 30 * 15), 0x00FF00);
    EXPECT_EQ(surface.Point(10 * 15, 30 * 15), 0x0000FF);
    EXPECT_EQ(surface.Point(60 * 15, 30 * 15), 0xFFFFFF);
    // Selecting the old tool hands back the one it replaces, which proves that the brush was still
    // selected. Both tools are taken out of the context before they are deleted.
    EXPECT_EQ(gdi::SelectObject(hdc, oldBrush), brush);
    EXPECT_EQ(gdi::SelectObject(hdc, oldPen), pen);
    EXPECT_EQ(gdi::DeleteObject(brush), 1);
    EXPECT_EQ(gdi::DeleteObject(pen), 1);
    EXPECT_EQ(gdi::SelectObject(hdc, brush), 0);

    // Without selected tools the surface's own ones are used: transparent
    // fill by default, so the inside stays as it was.
    const gdi::POINTAPI triangle[] = {{60, 60}, {90, 60}, {75, 90}};
    EXPECT_EQ(gdi::Polygon(hdc, triangle, 3), 1);
    EXPECT_EQ(surface.Point(75 * 15, 70 * 15), 0xFFFFFF);
    // The point lies on the triangle's top edge, so the surface's default black outline is drawn
    // even though the inside is not filled.
    EXPECT_EQ(surface.Point(75 * 15, 60 * 15), 0x000000);
    EXPECT_EQ(gdi::Polygon(0, triangle, 3), 0);
}

TEST(DeviceContext, MetricMapModesCountUpwards)
{
    WhiteSurface surface(200, 200);
    const gdi::HDC hdc = surface.hDC();
    gdi::SelectObject(hdc, gdi::GetStockObject(gdi::BLACK_BRUSH));
    gdi::SetMapMode(hdc, gdi::MM_TWIPS);
    // 1440 twips = 96 pixels; y is negative below the origin.
    const gdi::POINTAPI square[] = {{0, 0}, {1440, 0}, {1440, -1440}, {0, -1440}};
    ASSERT_EQ(gdi::Polygon(hdc, square, 4), 1);
    // The square covers the pixels 0 to 96 both ways, so 50 is inside and 120 outside. If y
    // counted downwards, the square would lie above the surface and this pixel would stay white.
    EXPECT_EQ(surface.Point(50 * 15, 50 * 15), 0x000000);
    EXPECT_EQ(surface.Point(120 * 15, 50 * 15), 0xFFFFFF);
}

TEST(DeviceContext, StretchBltCopiesMirrorsAndAppliesTheRasterOperation)
{
    WhiteSurface source(10, 10);
    source.setScaleMode(gdi::vbPixels);
    // Both corners belong to the box, so rows 0 to 4 of the ten turn red and rows 5 to 9 stay
    // white.
    source.Line(0, 0, 9, 4, 0x0000FF, gdi::Box::BF);  // red top half
    WhiteSurface target(40, 40);
    target.setScaleMode(gdi::vbPixels);

    // Mirrored top to bottom and stretched twice: red in the lower half.
    ASSERT_EQ(gdi::StretchBlt(target.hDC(), 0, 20, 20, -20, source.hDC(), 0, 0, 10, 10, gdi::SRCCOPY), 1);
    EXPECT_EQ(target.Point(10, 15), 0x0000FF);
    EXPECT_EQ(target.Point(10, 5), 0xFFFFFF);

    const gdi::HDC memory = gdi::createMemoryDC(source.image());
    ASSERT_NE(gdi::imageOf(memory), nullptr);
    EXPECT_EQ(gdi::BitBlt(target.hDC(), 20, 20, 10, 10, memory, 0, 0, gdi::NOTSRCCOPY), 1);
    // The copy is inverted: row 22 comes from source row 2, where red 0x0000FF turns into
    // 0xFFFF00, and row 27 from row 7, where white turns black.
    EXPECT_EQ(target.Point(25, 22), 0xFFFF00);
    EXPECT_EQ(target.Point(25, 27), 0x000000);
    EXPECT_EQ(gdi::DeleteDC(memory), 1);
    // A deleted source context makes the copy fail, even with a valid target.
    EXPECT_EQ(gdi::StretchBlt(target.hDC(), 0, 0, 1, 1, memory, 0, 0, 1, 1, gdi::SRCCOPY), 0);
}

} // namespace
