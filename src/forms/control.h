#pragma once
// One control of a form: the properties the program uses, and the handlers that
// property writes run. A write from code runs the control's handler at once, nested,
// before the write returns, where the toolkit rules say it does:
//   option button  Value = 1 when not selected  -> Click (the others of its group clear)
//   check box      Value changes                 -> Click
//   command button Value = 1                     -> Click
//   text box       Text changes                  -> Change
//   scroll bar     Value changes                 -> Change
// Writes that change nothing run nothing. Every write that changes a property marks
// the control changed, so a view can update only what changed.
#include <cstdint>
#include <functional>
#include <string>

#include "forms/figure_text.h"
#include "forms/kinds.h"

namespace forms {

class Form;
class ControlArray;

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, int16_t index, Control* container);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Identity.
  Kind kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int16_t Index() const { return index_; }           // -1 when not in a control array
  Control* Container() const { return container_; }  // nullptr: the form itself
  Form& ParentForm() const { return form_; }
  ControlArray* Array() const { return array_; }
  void SetArray(ControlArray* array) { array_ = array; }

  // Handlers. Elements of a control array call the array's handler with their index.
  std::function<void()> onClick, onChange, onDblClick, onLostFocus, onTimer;

  // Text of labels, buttons, check boxes, options and frames.
  // The text setters compare before they copy: the step writes dozens of texts each
  // millisecond, most of them unchanged, and these writes must not allocate.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetCaption(std::string&& caption);
  // Text of text boxes; a change runs Change.
  const std::string& Text() const { return text_.Get(); }
  void SetText(const std::string& text);
  void SetText(std::string&& text);
  // The text the format makes of the value, made when it is read. A box whose Change
  // runs a handler gets it at once, so that Change runs exactly when the text changes.
  void SetTextFigure(double value, FigureText::Format format);

  // Check box 0/1/2, option button 0/1, scroll bar position, command button 0.
  int Value() const { return value_; }
  void SetValue(int value);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color color);
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color color);

  const std::string& ToolTipText() const { return toolTip_.Get(); }
  void SetToolTipText(const std::string& text);
  void SetToolTipText(std::string&& text);
  // The tip the format makes of the value, made when it is read.
  void SetToolTipFigure(double value, FigureText::Format format);

  // Geometry in twips relative to the container.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v);
  void SetTop(double v);
  void SetWidth(double v);
  void SetHeight(double v);

  Align Alignment() const { return alignment_; }
  void SetAlignment(Align a);
  const Font& GetFont() const { return font_; }
  void SetFont(Font f);

  // Timers: milliseconds between events; 0 means no events.
  int Interval() const { return interval_; }
  void SetInterval(int ms);

  // Scroll bars.
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v);
  void SetMax(int v);
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  void SetSmallChange(int v) { smallChange_ = v; }
  void SetLargeChange(int v) { largeChange_ = v; }

  // Text boxes.
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int n) { maxLength_ = n; }

  // Looks fixed by the design.
  bool Transparent() const { return transparent_; }  // labels: dots show around the text
  void SetTransparent(bool t) { transparent_ = t; }
  bool Border() const { return border_; }  // frames and text boxes
  void SetBorder(bool b) { border_ = b; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w) { wordWrap_ = w; }
  bool BoxOnRight() const { return boxOnRight_; }  // check boxes with the box right of the text
  void SetBoxOnRight(bool r) { boxOnRight_ = r; }
  Pointer MousePointer() const { return pointer_; }
  void SetMousePointer(Pointer p) { pointer_ = p; }
  // Images: which picture the control shows ("title", "star", "poster" ...).
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string id) { picture_ = std::move(id); }

  // Lines: end points in twips.
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

  // Moves the focus here; the control that loses it runs LostFocus.
  void SetFocus();

  // Change tracking for views: the form lists each changed control once (TakeChanged).
  void ClearChanged() { changed_ = false; }

  // Runs a handler through the dispatcher, so timer ticks are held off meanwhile.
  void FireClick();
  void FireChange();
  void FireDblClick();
  void FireLostFocus();
  void FireTimer();

 private:
  void Touch();
  bool HasChangeHandler() const;
  void Fire(std::function<void()>& own, std::function<void(int16_t)>* shared);

  Form& form_;
  Kind kind_;
  std::string name_;
  int16_t index_;
  Control* container_;
  ControlArray* array_ = nullptr;

  std::string caption_, picture_;
  FigureText text_, toolTip_;
  int value_ = 0;
  bool visible_ = true, enabled_ = true;
  Color foreColor_ = kBlack, backColor_ = 0xC0C0C0, borderColor_ = kBlack, fillColor_ = kBlack;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Align alignment_ = Align::Left;
  Font font_;
  int interval_ = 0;
  int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
  bool locked_ = false;
  int maxLength_ = 0;
  bool transparent_ = false, border_ = true, wordWrap_ = false, boxOnRight_ = false;
  Pointer pointer_ = Pointer::Default;
  bool changed_ = true;  // a new control has not been shown yet
};

}  // namespace forms
