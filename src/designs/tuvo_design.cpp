// The exit window as the program stores it: the poster, the home-page button along the
// bottom and the two small buttons that end the program.
#include "designs/tuvo_form.h"
#include "designs/site_address.h"

namespace designs {
namespace {

constexpr forms::Font kButtonFont{"Verdana", 12, true};
constexpr forms::Color kCloseBack = 0xFFFF80;

void Place(forms::Control& c, double left, double top, double width, double height) {
  c.SetLeft(left);
  c.SetTop(top);
  c.SetWidth(width);
  c.SetHeight(height);
}

void CloseButton(forms::Form& form, int index, double left) {
  forms::Control& c = form.Add(forms::Kind::CommandButton, "Command2", index);
  c.SetCaption("x");
  Place(c, left, 0, 375, 495);
  c.SetBackColor(kCloseBack);
  c.SetForeColor(forms::kBlack);
  c.SetFont(kButtonFont);
}

}  // namespace

void BuildTuvoDesign(forms::Form& form) {
  form.Caption = "Form1";
  form.Width = 6675;  // client area, 445 x 656 pixels
  form.Height = 9840;
  form.BackColor = forms::kBlack;

  // The poster is a little wider than the window; the window cuts it off.
  forms::Control& poster = form.Add(forms::Kind::PictureBox, "Picture1");
  Place(poster, 0, 0, 6735, 9375);
  poster.SetPicture("poster");
  poster.SetBackColor(forms::kBlack);
  poster.SetToolTipText("See the starship that will take us to Alpha Centauri");

  // Added after the poster, so they lie above it.
  CloseButton(form, 0, 0);
  CloseButton(form, 1, 6300);

  forms::Control& visit = form.Add(forms::Kind::CommandButton, "Command1");
  visit.SetCaption("visit " + designs::SiteHost());
  Place(visit, 0, 9345, 6675, 495);
  visit.SetBackColor(0x80A0FF);
  visit.SetForeColor(forms::kBlack);
  visit.SetFont(kButtonFont);
  visit.SetToolTipText("Visit the Website");
}

}  // namespace designs
