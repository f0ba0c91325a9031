#include "panel/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "panel/pixel_font.h"
#include "panel/site_address.h"

namespace panel {

namespace {

// A cylinder lit from above: brightest just over its axis, darkening to its edges.
Shade Metal(double axisY, double halfHeight, uint32_t base) {
  return [=](double, double y) {
    const double t = (y - axisY) / halfHeight;
    return Scale(base, 1.1 - 0.6 * t * t - 0.25 * t);
  };
}

// A sphere of radius r at (cx, cy) lit from the upper left, over a surface colour.
Shade Sphere(double cx, double cy, double r, Shade surface) {
  return [=](double x, double y) {
    const double nx = (x - cx) / r, ny = (y - cy) / r;
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    const double light = std::max(0.0, -0.5 * nx - 0.55 * ny + 0.67 * nz);
    return Scale(surface(x, y), 0.2 + 0.95 * light);
  };
}

// The word "Qeb" with serifed stems and the open mouth of the "e"; the hint text of
// the main window covers the top 113 rows of the picture, so the letters start lower.
// Tested at every sample of the title's largest paintings, so the shapes are tested
// inline rather than through a Region each.
bool InTitleLettering(double x, double y) {
  if ((InEllipse(x, y, 150, 265, 98, 125) && !InEllipse(x, y, 150, 265, 56, 92)) ||
      OnStroke(x, y, 200, 360, 255, 418, 13))
    return true;
  if (InEllipse(x, y, 345, 310, 70, 80)) {
    if (InRectangle(x, y, 0, 296, 650, 314)) return true;
    const double dx = x - 345, dy = y - 310;
    const bool mouth = dx > 0 && dy > 4 && std::atan2(dy, dx) < 0.7;
    if (!InEllipse(x, y, 345, 310, 40, 52) && !mouth) return true;
  }
  if (InRectangle(x, y, 455, 140, 495, 390) || InRectangle(x, y, 437, 140, 495, 154)) return true;
  return x >= 495 && InEllipse(x, y, 535, 310, 75, 80) && !InEllipse(x, y, 535, 310, 42, 50);
}

// Pale gold at the top of the letters, deep gold at their feet.
uint32_t Gold(double, double y) {
  const double t = (y - 140) / 290;
  if (t < 0.45) return Mix(0xFFEC90, 0xF0C030, t / 0.45);
  return Mix(0xF0C030, 0xA06808, (t - 0.45) / 0.55);
}

}  // namespace

Picture TitlePicture() {
  Picture p = BlankPicture(650, 440, kOpaque);
  StarField(p, 260, 0x51ED);

  // A faint orbit with its pair of bodies behind the lettering.
  const Region outer = Ellipse(325, 300, 303, 72), inner = Ellipse(325, 300, 301.5, 70.5);
  Paint(p, {20, 226, 630, 374}, [=](double x, double y) { return outer(x, y) && !inner(x, y); }, 0x28406A);
  Paint(p, {12, 290, 33, 311}, Ellipse(22, 300, 9, 9), Sphere(22, 300, 9, [](double, double) { return 0x5080FFu; }));
  Paint(p, {621, 293, 635, 307}, Ellipse(628, 300, 6, 6), Sphere(628, 300, 6, [](double, double) { return 0xC04830u; }));

  Paint(p, {40, 130, 650, 440}, [](double x, double y) { return InTitleLettering(x - 5, y - 5); }, 0x3A2600);
  Paint(p, {40, 130, 650, 440}, InTitleLettering, Gold);
  return p;
}

Picture StarPicture() {
  Picture p = BlankPicture(20, 20, kOpaque);
  Glow(p, 10, 10, 9.5, 0xFFE890);
  const Region rays = Polygon({{10, 0.5}, {11.3, 8.7}, {19.5, 10}, {11.3, 11.3},
                               {10, 19.5}, {8.7, 11.3}, {0.5, 10}, {8.7, 8.7}});
  Paint(p, {0, 0, 20, 20}, rays,
        [](double x, double y) { return Mix(0xFFFFFF, 0xFFC840, std::hypot(x - 10, y - 10) / 9); });
  return p;
}

Picture PosterPicture() {
  Picture p = BlankPicture(445, 625, kOpaque);
  for (int y = 0; y < p.height; ++y)
    std::fill_n(p.pixels.begin() + static_cast<ptrdiff_t>(y) * p.width, p.width,
                kOpaque | Mix(0x000000, 0x0A0A2C, y / 625.0));
  StarField(p, 380, 0xC0FFEE);

  // Where the ships are going: the two suns of Alpha Centauri and faint red Proxima.
  Glow(p, 345, 125, 34, 0xFFE070);
  Glow(p, 372, 112, 22, 0xFFA850);
  Glow(p, 300, 95, 8, 0xFF5030);
  Paint(p, {341, 121, 350, 130}, Ellipse(345.5, 125.5, 3.5, 3.5), 0xFFFFF0);
  Paint(p, {369, 109, 376, 116}, Ellipse(372.5, 112.5, 2.5, 2.5), 0xFFF0D0);

  const std::string heading = "ALPHA CENTAURI";
  DrawText(p, (445 - TextWidth(heading, 3)) / 2, 48, heading, 3, 0xF0C040);

  // The starship: engine plume, spun habitat ring, hull with radiators and a dust shield.
  Glow(p, 34, 255, 30, 0x90C0FF);
  Paint(p, {0, 238, 46, 272}, Polygon({{44, 240}, {0, 250}, {0, 260}, {44, 270}}),
        [](double x, double) { return Mix(0xC0E0FF, 0x102040, (44 - x) / 44); });
  Glow(p, 42, 255, 12, 0xFFFFFF);
  const Region ring = [outer = Ellipse(180, 255, 15, 80), inner = Ellipse(180, 255, 9, 71)](double x, double y) {
    return outer(x, y) && !inner(x, y);
  };
  const Shade ringShade = [](double x, double) { return Scale(0xA8B0C0, 0.6 + 0.5 * (x - 165) / 30); };
  Paint(p, {164, 174, 181, 336}, [&](double x, double y) { return x < 180 && ring(x, y); }, ringShade);
  Paint(p, {178, 176, 182, 243}, Rectangle(178, 176, 182, 243), 0x707884);
  Paint(p, {178, 267, 182, 334}, Rectangle(178, 267, 182, 334), 0x707884);
  const Shade radiator = [](double x, double) { return (static_cast<int>(x) / 6) % 2 ? 0x8A4A2Au : 0x6A2E1Au; };
  Paint(p, {240, 207, 321, 244}, Polygon({{240, 243}, {320, 243}, {305, 208}, {255, 208}}), radiator);
  Paint(p, {240, 266, 321, 303}, Polygon({{240, 267}, {320, 267}, {305, 302}, {255, 302}}), radiator);
  Paint(p, {90, 243, 361, 267}, Rectangle(90, 243, 361, 267), Metal(255, 12, 0xC8CCD4));
  Paint(p, {359, 242, 406, 268}, Polygon({{360, 243}, {405, 255}, {360, 267}}), Metal(255, 12, 0xC8CCD4));
  Paint(p, {356, 228, 368, 282}, Ellipse(362, 255, 5, 26), Metal(255, 26, 0x9098A8));
  Paint(p, {61, 233, 91, 277}, Polygon({{90, 241}, {62, 234}, {62, 276}, {90, 269}}), Metal(255, 21, 0x8890A0));
  Paint(p, {43, 233, 63, 277}, Polygon({{62, 244}, {44, 234}, {44, 276}, {62, 266}}), 0x505860);
  for (int x = 200; x <= 350; x += 12) Paint(p, {x, 251, x + 3, 255}, Rectangle(x, 251, x + 3, 254), 0xFFE070);
  Paint(p, {180, 174, 196, 336}, [&](double x, double y) { return x >= 180 && ring(x, y); }, ringShade);

  // A saucer-shaped lander with its glass dome and rim lights.
  Glow(p, 130, 458, 26, 0x4070FF);
  Paint(p, {57, 424, 203, 456}, Ellipse(130, 440, 72, 15), Metal(440, 15, 0xC8CCD4));
  Paint(p, {101, 409, 159, 437}, [dome = Ellipse(130, 432, 28, 22)](double x, double y) { return y < 436 && dome(x, y); },
        [](double, double y) { return Mix(0xD0E8FF, 0x5080C0, (y - 410) / 26); });
  for (int i = -2; i <= 2; ++i) {
    const double x = 130 + i * 26;
    Paint(p, {static_cast<int>(x) - 3, 441, static_cast<int>(x) + 4, 448}, Ellipse(x, 444, 2.2, 2.2),
          i % 2 == 0 ? 0xFFE060u : 0x60FFE0u);
  }

  // A light sail towing its small payload.
  for (auto [x, y] : {std::pair{268.0, 372.0}, {388.0, 360.0}, {400.0, 468.0}, {282.0, 480.0}})
    Paint(p, {265, 357, 405, 535}, Stroke(x, y, 342, 530, 0.6), 0xA0A0A0);
  Paint(p, {266, 358, 402, 482}, Polygon({{268, 372}, {388, 360}, {400, 468}, {282, 480}}),
        [](double x, double y) { return Mix(0xF0E0A0, 0x9C8450, ((x - 268) + (y - 360)) / 230); });
  Paint(p, {332, 528, 352, 542}, Ellipse(342, 535, 9, 6), Metal(535, 6, 0xB0B4BC));

  // The site's address along the foot, above the "visit" button that hides the last rows.
  const std::string address = SiteAddress();
  const int scale = TextWidth(address, 2) <= 425 ? 2 : 1;
  DrawText(p, std::max(0, (445 - TextWidth(address, scale)) / 2), 590, address, scale, 0x9FB8FF);
  return p;
}

Picture PlanetIcon() {
  Picture p = BlankPicture(32, 32, 0);
  const Region land1 = Ellipse(11, 12, 5, 3.5), land2 = Ellipse(20, 20, 4, 6), land3 = Ellipse(21, 9, 3, 2);
  const Region cloud = Stroke(6, 19, 14, 22, 1.2);
  const Shade surface = [=](double x, double y) {
    if (cloud(x, y)) return 0xF0F0F0u;
    if (land1(x, y) || land2(x, y) || land3(x, y)) return 0x3C9A40u;
    return 0x2A6FD0u;
  };
  Paint(p, {0, 0, 32, 32}, Ellipse(16, 16, 14.5, 14.5), Sphere(16, 16, 14.5, surface));
  return p;
}

Picture RingedPlanetIcon() {
  Picture p = BlankPicture(32, 32, 0);
  // Ring coordinates: u along the ring's long axis (tilted up to the right), v across it.
  const double c = std::cos(-0.4), s = std::sin(-0.4);
  auto u = [=](double x, double y) { return (x - 16) * c + (y - 16) * s; };
  auto v = [=](double x, double y) { return -(x - 16) * s + (y - 16) * c; };
  auto within = [&](double x, double y, double ru, double rv) {
    const double a = u(x, y) / ru, b = v(x, y) / rv;
    return a * a + b * b <= 1;
  };
  const Region ring = [=](double x, double y) {
    const bool gap = within(x, y, 13.8, 4.5) && !within(x, y, 13.1, 4.2);
    return within(x, y, 15.5, 5.2) && !within(x, y, 11.5, 3.6) && !gap;
  };
  const Shade ringShade = [=](double x, double y) { return Mix(0xE8DCB0, 0xA89870, (std::abs(u(x, y)) - 11) / 5); };
  const Shade bands = [=](double x, double y) { return Mix(0xE0C080, 0xB08850, 0.5 + 0.5 * std::sin(v(x, y) * 1.3)); };

  Paint(p, {0, 0, 32, 32}, [&](double x, double y) { return v(x, y) < 0 && ring(x, y); }, ringShade);
  Paint(p, {0, 0, 32, 32}, Ellipse(16, 16, 9.5, 9.5), Sphere(16, 16, 9.5, bands));
  Paint(p, {0, 0, 32, 32}, [&](double x, double y) { return v(x, y) >= 0 && ring(x, y); }, ringShade);
  return p;
}

Picture PictureById(std::string_view id) {
  if (id == "title") return TitlePicture();
  if (id == "star") return StarPicture();
  if (id == "poster") return PosterPicture();
  if (id == "planet") return PlanetIcon();
  if (id == "ringed") return RingedPlanetIcon();
  return {};
}

}  // namespace panel
