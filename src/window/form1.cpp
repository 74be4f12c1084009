#include "window/form1.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <filesystem>

#include "lookup/glossary.hpp"
#include "lookup/word_box.hpp"
#include "translation/translate.hpp"
#include "window/pictures.hpp"
#include "window/units_and_colours.hpp"

namespace velkish {

namespace {

// The start-up prompt of the input box and the prompt of the word box.
const QString kStartPrompt = QStringLiteral(
    "Type blocks of text into this box and select the appropiate options to the right.  If you "
    "double-click any velkish word in this program, it will appear with a meaning and origin "
    "above.  Words that you do not want to be translated should be encased in '|' like |this|. "
    "If needed, click the picture for the readme file.  This program may be freely distributed.  "
    "Any updates will appear on my page first.");
const QString kWordPrompt =
    QString::fromUtf8(word_box_prompt.data(), static_cast<qsizetype>(word_box_prompt.size()));

constexpr int kMaxInput = 30000;
constexpr int kWordLimit = 32767;

QString about_text() {
    return QStringLiteral(
        "Velkish is the tongue of Alex, the narrator\r\n"
        "of a novel, and of his gang.  A doctor in\r\n"
        "the book finds in it bits of old rhyming\r\n"
        "slang and a little gipsy talk, but most of\r\n"
        "its roots, he says, are Slav.\r\n");
}

// The style hint lets Qt fall back to another sans-serif face where the named one is not
// installed.
QFont caption_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

std::string utf8(const QString& text) { return text.toStdString(); }
// The length is passed along because a string_view need not end in a zero byte.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The character code a key press hands the key-press handlers: 13 for Enter,
// 8 Backspace, 27 Escape, control codes for Ctrl with a letter, else the
// character typed. 0 for a key that types no character: Tab (it moves the
// focus), Delete, arrows, Home, End, function keys, Shift.
int key_ascii(const QKeyEvent* event) {
    // Tab and Delete are caught before the text is read, since Qt may give them a control
    // character as their text, which would then count as typed.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete: return 0;
        default: break;
    }
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// The key code of a key in the word box's key scheme: letters A to Z as their
// capital, digits as themselves, keypad digits 96 to 105, other letters above
// 48 too, Backspace 8, Enter 13, Space 32, Delete 46, arrows and other
// editing keys below 48, punctuation and function keys above 48.
int key_code(const QKeyEvent* event) {
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    // A 7 in the main row gives 48 + 7 = 55 and a 7 on the keypad 96 + 7 = 103. Qt has one key
    // value for both, so only the modifier tells them apart.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : '0') + (key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: break;
    }
    // F1 gives 112 and F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // Qt numbers printable keys by their Unicode value and starts the named keys at Key_Escape, so
    // a value below it that gets this far is a printable key without a code of its own.
    if (key > 0 && key < Qt::Key_Escape) return 186;  // punctuation and letters beyond A to Z
    // A key the toolkit cannot name is a letter key when it types a letter.
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isLetter() ? 186 : 0;
}

// Which key an event is of: its native scan code where the platform gives
// one, else the toolkit's key.
std::pair<quint32, int> key_id(const QKeyEvent* event) {
    const quint32 scan = event->nativeScanCode();
    return {scan, scan != 0 ? 0 : event->key()};
}

}  // namespace

// The real desktop behind the window's requests. message and ask_text are modal, so the caller
// waits until the user closes the box. A cancelled ask_text gives a null string, which turns into
// empty text when cmdChange_Click converts it, the same as OK with nothing typed.
Desktop Desktop::system() {
    return {
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [](QWidget* parent, const QString& text) {
            QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text,
                            QMessageBox::Ok, parent);
            box.exec();
        },
        [](QWidget* parent, const QString& title, const QString& prompt) {
            bool ok = false;
            const QString answer =
                QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
            return ok ? answer : QString();
        },
        [] { QApplication::exit(0); },
    };
}

// Reports a running translation to the window. The trimmed input goes back
// into the input box; every later step's text is the working buffer, which
// the output box holds. A step that changes a box's text raises the box's
// change handler there and then, as a write of that text would; the box
// itself is written only where its text is seen: the trimmed input, the
// spaced buffer while the narrator question is up, and the translation.
class FormObserver : public Observer {
public:
    // `input`: the input box's text, as the click read it.
    FormObserver(Form1& form, const QString& input)
        : form_(form), boxes_{Box{form.TxtString[1]->text()}, Box{input}} {}
    void step(Step step, std::string_view text) override {
        const int index = step == Step::trimmed_input ? 2 : 1;
        Box& box = boxes_[index - 1];
        if (QString crlf = with_crlf(qt(text)); crlf != box.text) {
            box.text = std::move(crlf);
            box.changed = true;
            form_.TxtString_Change(index);
        }
        if (step == Step::trimmed_input || step == Step::spaced || step == Step::articles)
            show(index);
    }
    void hourglass(bool on) override { form_.hourglass(on); }
    void lamps_lit(int count) override { form_.set_lamps(count); }

private:
    // The text a box is to hold, and whether a step changed it since the
    // box was written.
    struct Box {
        QString text;
        bool changed = false;
    };

    // Writes a box that a step changed, even back to the text it held, as
    // the step's write would have (the caret goes to the start).
    void show(int index) {
        Box& box = boxes_[index - 1];
        if (!box.changed) return;
        box.changed = false;
        form_.write_handled(form_.TxtString[index], box.text);
    }

    Form1& form_;
    std::array<Box, 2> boxes_;  // TxtString[1], TxtString[2]
};

// The window's outer size, frame included, in twips.
constexpr int kOuterWidth = 9615;
constexpr int kOuterHeight = 6795;

// A screen of 15360 by 11520 gives (15360 - 9615) / 2 = 2872 and (11520 - 6795) / 2 = 2362, the
// halves cut off. The 7500 limit lies above the window's height, so a centred top is at least 352.
QPoint window_position(int screen_width, int screen_height) {
    if (screen_height < 7500) return {0, 0};
    const int width = kOuterWidth, height = kOuterHeight;
    return {(screen_width - width) / 2, (screen_height - height) / 2};
}

Form1::Form1(Desktop desktop, std::string readme_unwritable, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      desktop_(std::move(desktop)),
      readme_unwritable_(std::move(readme_unwritable)) {
    build_controls();
    wire_events();
    Form_Load();
}

void Form1::build_controls() {
    setWindowTitle(QStringLiteral("Velkish Translator v.3.5"));
    setWindowIcon(program_icon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, bgr(kBlack));
    setPalette(palette);

    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips_rect(left, top, width, height));
    };
    auto label = [&](const char* caption, int left, int top, int width, int height) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        place(l, left, top, width, height);
        l->setFont(caption_font());
        set_back_colour(l, kDarkGrey);
        return l;
    };
    auto grey_box = [&](QWidget* box, unsigned text) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, bgr(kLightGrey));
        if (text != ~0u) p.setColor(QPalette::Text, bgr(text));
        box->setPalette(p);
    };
    auto dark_box = [&](QWidget* box) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, bgr(kDarkGrey));
        p.setColor(QPalette::Text, bgr(kOrange));
        box->setPalette(p);
    };
    auto line = [&](int left, int top, int width, int height) {
        auto* box = new LineBox(this);
        place(box, left, top, width, height);
        return box;
    };
    auto multi = [&](int left, int top, int width, int height) {
        auto* box = new MultiLineBox(this);
        place(box, left, top, width, height);
        box->setTabChangesFocus(true);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return box;
    };

    for (int i = 0; i < 2; ++i) {
        image[i] = new ImageBox(this);
        image[i]->setPixmap(i == 0 ? title_banner() : side_picture());
    }
    place(image[0], 120, 120, 617 * kTwipsPerPixel, 80 * kTwipsPerPixel);
    place(image[1], 6850, 1320, 168 * kTwipsPerPixel, 175 * kTwipsPerPixel);

    Label1 = label("Word:", 120, 1440, 855, 255);
    txtSingle_Word = line(960, 1440, 4335, 285);
    grey_box(txtSingle_Word, ~0u);
    Label2 = label("Meaning:", 120, 1800, 855, 255);
    txtMeaning = line(960, 1800, 4335, 285);
    grey_box(txtMeaning, ~0u);
    Label3 = label("Origin:", 120, 2160, 855, 255);
    txtOrigin = line(960, 2160, 4335, 285);
    grey_box(txtOrigin, ~0u);
    Label4 = label("Text and Sentences:", 120, 2520, 5175, 255);
    TxtString[2] = multi(120, 2760, 5175, 1575);
    Label5 = label("Translation:", 120, 4440, 5175, 255);
    TxtString[1] = multi(120, 4680, 5175, 1575);
    for (int i : {1, 2}) {
        grey_box(TxtString[i], kBlack);
        TxtString[i]->setMaxLength(kMaxInput);
        TxtString[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    cmdChange = new QPushButton(QStringLiteral("Translate"), this);
    place(cmdChange, 5400, 1440, 1335, 495);
    cmdChange->setAutoDefault(false);
    Option1 = new OptionButton(QStringLiteral("Velkish to English"), this);
    place(Option1, 5400, 2040, 1335, 495);
    Option2 = new OptionButton(QStringLiteral("English to Velkish"), this);
    place(Option2, 5400, 2640, 1335, 495);
    Check1 = new CheckBox(QStringLiteral("Alex Emulation"), this);
    place(Check1, 5400, 3240, 1335, 495);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Check1}) w->setFont(caption_font());
    Option1->setChecked(true);
    set_back_colour(Option1, kDarkGrey);
    set_back_colour(Option2, kBlack);
    set_back_colour(Check1, kBlack);
    Check1->hide();
    Command1 = new QPushButton(QStringLiteral("Exit"), this);
    place(Command1, 5400, 3840, 1335, 495);
    Command1->setAutoDefault(false);

    Label6 = label("Status:", 6840, 4080, 735, 255);
    const int lamp_left[] = {7680, 8040, 8400, 8760, 9120};
    for (int i = 0; i < 5; ++i) {
        Shape[i] = new Lamp(bgr(kDarkGrey), bgr(kDarkGrey), this);
        place(Shape[i], lamp_left[i], 4080, 255, 255);
    }

    Text1 = multi(5400, 4440, 3975, 1095);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setPlainText(about_text());
    Text2 = line(5400, 5640, 3975, 285);
    Text2->setReadOnly(true);
    Text2->setText(QStringLiteral("Written by ") + qt(kAuthorHandle));
    Text3 = line(5400, 6000, 3975, 285);
    Text3->setReadOnly(true);
    Text3->setText(qt(kHomePage));
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3}) dark_box(w);
    // The locked boxes are drawn flat, so that the about text's five lines fit.
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->document()->setDocumentMargin(1);
    Text2->setFrame(false);
    Text3->setFrame(false);

    txtDelim = line(6840, 1440, 1215, 285);
    txtDelim->setText(QStringLiteral("Text4"));
    txtDelim->hide();
    txtList = line(6840, 1800, 1215, 285);
    txtList->hide();
    // Words and lists of any length: no box of the word lookup has a limit of
    // its own. The word box holds one word and the meaning and origin boxes
    // one answer each, so what the user puts into them is held to the 32,767
    // characters a text keeps while the program rewrites it.
    for (QLineEdit* box : {txtSingle_Word, txtMeaning, txtOrigin, txtDelim, txtList})
        box->setMaxLength(std::numeric_limits<int>::max());
    for (LineBox* box : {txtSingle_Word, txtMeaning, txtOrigin}) box->setInputLimit(kWordLimit);

    // Tab order as designed; labels and hidden boxes never take the focus.
    QWidget* order[] = {txtSingle_Word, txtMeaning, txtOrigin, TxtString[2], cmdChange, Option1,
                        Option2,        Check1,     TxtString[1], Command1, txtDelim, txtList,
                        Text1,          Text2,      Text3};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    setDefaultButton(true);
}

void Form1::wire_events() {
    for (int i : {1, 2}) {
        connect(TxtString[i], &QPlainTextEdit::textChanged, this, [this, i] {
            if (!writing_handled_) TxtString_Change(i);
        });
        connect(TxtString[i], &MultiLineBox::doubleClicked, this, [this, i] { TxtString_DblClick(i); });
    }
    connect(txtSingle_Word, &QLineEdit::textChanged, this, [this] { txtSingle_Word_Change(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Text1, &MultiLineBox::doubleClicked, this, [this] { Text1_DblClick(); });
    connect(Text2, &LineBox::doubleClicked, this, [this] { Text2_DblClick(); });
    connect(Text3, &LineBox::clicked, this, [this] { Text3_Click(); });
    for (int i = 0; i < 2; ++i) connect(image[i], &ImageBox::clicked, this, [this, i] { image_Click(i); });

    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Keys, before the control sees them: Alt chords, Enter for a focused command
// button or else the default button, and the key handlers of the text boxes.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // A key down when the word box loses the focus is let go elsewhere: its
    // record would complete a later release in the box with what it found then.
    if (event->type() == QEvent::FocusOut && watched == txtSingle_Word) keys_down_.clear();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // What a release of this key will complete with: its code and, for a
        // chord, the text it found.
        if (watched == txtSingle_Word && !key->isAutoRepeat())
            keys_down_[key_id(key)] = {key_code(key), chord != 0,
                                       chord ? txtSingle_Word->text() : QString()};
        // An Alt chord is a system key: it types nothing and raises no key press.
        if ((chord & Qt::AltModifier) && !key->text().isEmpty()) return true;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool tab = key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier;
        // Ctrl+Enter is a line break (code 10), Ctrl+Tab a tab (9), that the
        // multi-line box itself types.
        if ((enter || tab) && (chord & Qt::ControlModifier) &&
            qobject_cast<MultiLineBox*>(watched)) {
            for (int i : {1, 2})
                if (watched == TxtString[i]) TxtString_KeyPress(i);
            return false;
        }
        if (enter) {
            auto* button = qobject_cast<QPushButton*>(watched);
            if (!button && defaultButton()) button = cmdChange;
            if (button) {
                button->click();
                return true;
            }
        }
        const int ascii = key_ascii(key);
        if (ascii == 0) return false;
        for (int i : {1, 2})
            if (watched == TxtString[i]) TxtString_KeyPress(i);
        if (watched == txtSingle_Word) txtSingle_Word_KeyPress(ascii);
        if (watched == txtDelim) txtDelim_KeyPress(ascii);
    } else if (event->type() == QEvent::KeyRelease && watched == txtSingle_Word) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) return false;
        // A release has the key code of its press: the toolkit may no longer
        // name a key whose mapping changed while it was down.
        const auto pressed = keys_down_.find(key_id(key));
        if (pressed == keys_down_.end()) {
            // A key pressed elsewhere, or before the box last lost the focus:
            // a chord's release completes nothing.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                txtSingle_Word_KeyUp(key_code(key));
            return false;
        }
        const KeyDown down = std::move(pressed->second);
        keys_down_.erase(pressed);
        // A chord completes when it changed the text (a paste, a cut, an
        // undo), never when it left it as it was (a copy, a selection).
        if (!down.chord || txtSingle_Word->text() != down.text) txtSingle_Word_KeyUp(down.code);
    }
    return false;
}

// Closing the window ends the program through the same quit call as the Exit button, which does
// not close the window first.
void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    desktop_.quit();
}

void Form1::Form_Load() {
    // The frame makes the outer size; the controls fill the client area.
    setFixedSize(px(9495), px(6390));
    // primaryScreen is null when there is no screen, and the window then stays where the system
    // puts it. The size is scaled to twips because window_position works in them, and px brings
    // the result back.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size() * kTwipsPerPixel;
        const QPoint at = window_position(size.width(), size.height());
        move(px(at.x()), px(at.y()));
    }
    write(txtDelim, QStringLiteral(","));
    write(txtList, QString());
    // Copied after the comma is written, so that the separator box and the remembered separator
    // start out equal.
    lastDelimeter = txtDelim->text();
    // This write sets textChanged to 1 and takes the default role from Translate; the write to the
    // word box after it gives the role back, so the two must stay in this order. With the flag at
    // 1, a click on Translate before any typing runs on the prompt itself.
    write(TxtString[2], kStartPrompt);
    write(txtSingle_Word, kWordPrompt);
    // The result is dropped here; image_Click calls readme again and reports a failure. The file
    // goes into the current directory, so main changes folder before it makes the form.
    readme();
    txtSingle_Word->setFocus();
}

ReadmeResult Form1::readme() {
    if (!readme_unwritable_.empty()) return {ReadmeResult::failed, readme_unwritable_, {}};
    FileCalls system;
    return write_readme(".", desktop_.files ? *desktop_.files : system);
}

void Form1::Command1_Click() { desktop_.quit(); }

void Form1::cmdChange_Click() {
    Translate_Word_1();
    const Direction direction =
        Option1->isChecked() ? Direction::VelkishToEnglish : Direction::EnglishToVelkish;
    const QString input = TxtString[2]->text();
    if (!input.isEmpty() && textChanged == 1) {
        const AskName ask_name = [this](std::string_view title, std::string_view prompt) {
            speakerName = desktop_.ask_text(this, qt(title), qt(prompt));
            return utf8(speakerName);
        };
        FormObserver observer(*this, input);  // the boxes' changes as the steps end
        translate(utf8(input), direction, Check1->isChecked(), ask_name, observer);
    } else {
        const QString output = TxtString[1]->text();
        std::string fixed = utf8(output);
        article_passes(fixed);
        write(TxtString[1], qt(fixed), output);
    }
    textChanged = 0;
    set_lamps(5);
}

// Runs for typing and for program writes alike, whichever box changed. Without the default role,
// Enter in the input box starts a new line instead of a translation.
void Form1::TxtString_Change(int) {
    setDefaultButton(false);
    textChanged = 1;
    darken_lamps();
}

// A typed key in either box clears the prompt, as the index is not used. eventFilter calls this
// before the key reaches the box, so the first character lands in an empty one. The match is
// exact: a prompt that has been edited counts as the user's text and stays.
void Form1::TxtString_KeyPress(int) {
    if (TxtString[2]->text() == kStartPrompt) write(TxtString[2], QString());
}

// The selection must be in selectedText before auto_translate runs, since that method reads it
// from there and then overwrites it with the cleaned form. The handlers of Text1 and Text2 follow
// the same order.
void Form1::TxtString_DblClick(int index) {
    selectedText = TxtString[index]->selectedText();
    auto_translate();
}

void Form1::Text1_DblClick() {
    selectedText = Text1->selectedText();
    auto_translate();
}

void Form1::Text2_DblClick() {
    selectedText = Text2->selectedText();
    auto_translate();
}

// Also runs when a double-click lookup puts a different word in the box, so Enter means Translate
// again after it.
void Form1::txtSingle_Word_Change() { setDefaultButton(true); }

// A click on a direction makes the shown translation out of date, so textChanged is set and the
// next Translate click runs the text again. Hiding Check1 keeps its tick, and cmdChange_Click
// passes that tick in both directions.
void Form1::Option1_Click() {
    set_back_colour(Option1, kDarkGrey);
    set_back_colour(Option2, kBlack);
    Check1->hide();
    if (textChanged == 0) textChanged = 1;
}

// The counterpart of Option1_Click; Check1 comes back with the tick and colour it had when it was
// hidden.
void Form1::Option2_Click() {
    set_back_colour(Option2, kDarkGrey);
    set_back_colour(Option1, kBlack);
    Check1->show();
    if (textChanged == 0) textChanged = 1;
}

// The colour flips on each click and keeps step with the tick because build_controls starts the
// box black and unticked. The translation reads the tick, not the colour.
void Form1::Check1_Click() {
    if (back_colour(Check1) == kBlack)
        set_back_colour(Check1, kDarkGrey);
    else if (back_colour(Check1) == kDarkGrey)
        set_back_colour(Check1, kBlack);
    if (textChanged == 0) textChanged = 1;
}

// The lower-case form goes back into the word box and is read from there for the lookup, so the
// box shows what was looked up. Meaning and origin are written whatever the answer, so an empty
// one clears those of the previous word.
void Form1::Translate_Word_1() {
    hourglass(true);
    write(txtSingle_Word, qt(lowercase(utf8(txtSingle_Word->text()))));
    const GlossaryAnswer answer = look_up(utf8(txtSingle_Word->text()));
    write(txtMeaning, qt(answer.meaning));
    write(txtOrigin, qt(answer.origin));
    hourglass(false);
    set_lamps(5);
}

// Needs selectedText set by the caller. The cleaned selection goes through the word box, so a
// double-clicked word takes the same path as a typed one, and the input text is not translated.
void Form1::auto_translate() {
    selectedText = qt(clean_selection(utf8(selectedText)));
    write(txtSingle_Word, selectedText);
    Translate_Word_1();
}

void Form1::image_Click(int) {
    const ReadmeResult result = readme();
    if (result.outcome == ReadmeResult::failed) {
        desktop_.message(this, QStringLiteral("readme.txt could not be written: ") + qt(result.error));
        return;
    }
    // Names in the current directory by its native name, byte for byte,
    // whatever its encoding; the bare file name where it cannot be named.
    std::error_code unnamed;
    const std::filesystem::path folder = std::filesystem::current_path(unnamed);
    const auto native = [&](std::string_view name) {
        return QByteArray::fromStdString((folder / name).native());
    };
    const QByteArray path = native(kReadmeName);
    if (result.outcome == ReadmeResult::left_alone) {
        QString message = QFile::decodeName(path) +
                          QStringLiteral(" is not this program's readme file, so it was left as "
                                         "it is.");
        if (!result.kept_as.empty())
            message += QStringLiteral(" A file that came to stand there while the readme was "
                                      "written was kept as ") +
                       QFile::decodeName(native(result.kept_as)) + QStringLiteral(".");
        desktop_.message(this, message);
        return;
    }
    if (unnamed || !desktop_.open_url(QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))))
        desktop_.message(this, QStringLiteral("readme.txt could not be opened."));
}

void Form1::Text3_Click() {
    if (!desktop_.open_url(QUrl(qt(kHomePage))))
        desktop_.message(this, QStringLiteral("The page could not be opened: ") + qt(kHomePage));
}

namespace {

// The selection of a line box as start and length in UTF-16 units.
std::pair<int, int> selection_of(const QLineEdit* box) {
    // Without a selection selectionStart returns -1, so the cursor position serves as the start.
    if (!box->hasSelectedText()) return {box->cursorPosition(), 0};
    return {box->selectionStart(), static_cast<int>(box->selectedText().size())};
}

}  // namespace

// Qt counts positions in UTF-16 units and the rules count characters, some of which take two
// units. The start is therefore counted over the text before it and the length over the selected
// part.
WordBoxState Form1::word_box_state() const {
    WordBoxState state;
    const QString text = txtSingle_Word->text();
    const auto [start, length] = selection_of(txtSingle_Word);
    state.txtSingle_Word.text = utf8(text);
    state.txtSingle_Word.sel_start = character_count(QStringView(text).left(start));
    state.txtSingle_Word.sel_length = character_count(QStringView(text).mid(start, length));
    state.txtList = utf8(txtList->text());
    state.txtDelim = utf8(txtDelim->text());
    state.lastDelimeter = utf8(lastDelimeter);
    return state;
}

// The reverse of word_box_state. The word box comes last because its text and selection must be
// set together, and are left untouched if neither has changed.
void Form1::set_word_box_state(const WordBoxState& state) {
    write(txtList, qt(state.txtList));
    write(txtDelim, qt(state.txtDelim));
    lastDelimeter = qt(state.lastDelimeter);

    const TextBox& box = state.txtSingle_Word;
    const QString text = qt(box.text);
    auto units = [&](std::size_t characters) {
        return static_cast<int>(first_characters(text, static_cast<qsizetype>(characters)).size());
    };
    const int start = units(box.sel_start);
    // The end is converted and the start taken off, since the width in units depends on which
    // characters are selected. For plain letters, a start of 2 and a length of 3 give an end of 5
    // and a length of 3.
    const int length = units(box.sel_start + box.sel_length) - start;
    // Leaving early spares the cursor, which setSelection would move to the end of the selection.
    if (text == txtSingle_Word->text() && selection_of(txtSingle_Word) == std::pair{start, length})
        return;
    // The text goes in first, since setText drops the selection and moves the cursor to the end.
    write(txtSingle_Word, text);
    if (length > 0)
        txtSingle_Word->setSelection(start, length);
    else
        txtSingle_Word->setCursorPosition(start);
}

void Form1::txtSingle_Word_KeyPress(int keyAscii) {
    WordBoxState state = word_box_state();
    const std::optional<std::string_view> message = word_box_key_press(state, keyAscii);
    set_word_box_state(state);
    // Shown after the state is written back, because the real message box holds this handler until
    // it is closed.
    if (message) desktop_.message(this, qt(*message));
}

// Runs on release, when the box already holds the typed character, which the key-press handler
// does not see there.
void Form1::txtSingle_Word_KeyUp(int keyCode) {
    WordBoxState state = word_box_state();
    word_box_key_up(state, keyCode);
    set_word_box_state(state);
}

// The rule gets the word, the list and lastDelimeter along with the separators, so the whole state
// is written back and not just this box.
void Form1::txtDelim_KeyPress(int keyAscii) {
    WordBoxState state = word_box_state();
    separator_box_key_press(state, keyAscii);
    set_word_box_state(state);
}

void Form1::write(QLineEdit* box, const QString& text) {
    // Skipping equal text also keeps the cursor and the undo history, which setText resets.
    if (box->text() != text) box->setText(text);
}

void Form1::write(MultiLineBox* box, const QString& text) { write(box, text, box->text()); }

void Form1::write(MultiLineBox* box, const QString& text, const QString& held) {
    const QString crlf = with_crlf(text);
    if (held != crlf) box->setText(crlf);
}

void Form1::write_handled(MultiLineBox* box, const QString& crlf) {
    writing_handled_ = true;
    box->setText(crlf);
    writing_handled_ = false;
}

// Qt acts on a default button by itself only in a dialog, and this window is a plain QWidget. The
// flag is drawn on the button and read by eventFilter, which makes the click.
void Form1::setDefaultButton(bool on) { cmdChange->setDefault(on); }

// lit must stay within 0 to 5, the size of Shape. To show fewer lamps than before, darken_lamps
// has to run first.
void Form1::set_lamps(int lit) {
    for (int i = 0; i < lit; ++i) Shape[i]->setFill(bgr(kOrange));
}

void Form1::darken_lamps() {
    for (Lamp* lamp : Shape) lamp->setFill(bgr(kDarkGrey));
}

// A label paints its own background only with auto-fill on. The colour goes into both the Window
// and the Button role, and back_colour reads it from Window, so that role must stay set here.
void Form1::set_back_colour(QWidget* control, unsigned colour) {
    control->setAutoFillBackground(true);
    QPalette p = control->palette();
    p.setColor(QPalette::Window, bgr(colour));
    p.setColor(QPalette::WindowText, bgr(kOrange));
    p.setColor(QPalette::Button, bgr(colour));
    control->setPalette(p);
}

// Packs red lowest and blue highest, so that the result can be compared with the colour constants,
// as Check1_Click does. Red 192, green 96 and blue 0 give 0x0060C0.
unsigned Form1::back_colour(const QWidget* control) const {
    const QColor c = control->palette().color(QPalette::Window);
    return static_cast<unsigned>(c.red()) | c.green() << 8 | c.blue() << 16;
}

// Calls are not counted: one off ends the wait cursor however many times it was switched on. A
// control with a cursor of its own, such as the pictures, keeps it meanwhile.
void Form1::hourglass(bool on) {
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

}  // namespace velkish
