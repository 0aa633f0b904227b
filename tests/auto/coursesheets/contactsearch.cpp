// SPDX-License-Identifier: LGPL-2.1-or-later
// The contact search pages, the mobile-number and password changes, the identity verification
// page and the certificate photo editor.

#include "screensheets.h"

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace {

const QString Search = QStringLiteral(":/im/qss/userinfo/SearchContactsWidget.qss");
const QString MeetingSearch = QStringLiteral(":/im/qss/userinfo/MeetingSearchContactsWidget.qss");
const QString PhoneFlow = QStringLiteral(":/im/qss/userinfo/ModifyPhoneNumberWidget.qss");
const QString PhoneDialog = QStringLiteral(":/im/qss/userinfo/modifytelwidget.qss");
const QString PasswordDialog = QStringLiteral(":/im/qss/userinfo/modifypasswdwidget.qss");
const QString Identity = QStringLiteral(":/im/qss/userinfo/IdentityAuthWidget.qss");
const QString CertificatePhoto = QStringLiteral(":/im/qss/userinfo/MakeCertificatePhotoWidget.qss");

// Text drawn in full blocks, so that its colour covers whole pixels.
const QString Blocks = blocks(4);

const PictureDirectory common(":/common/images/common/");

// The search page of either client: the page of the client's class, its content area, and @p make
// building the widget to read inside it.
std::function<QWidget *(Screen &)> onSearchPage(std::function<QWidget *(Screen &, QWidget *)> make)
{
    return [make](Screen &screen) -> QWidget * {
        QWidget *page = screen.top("SearchContactsWidget", QStringLiteral("searchContactsWidget"));
        auto *content
            = screen.add<QWidget>(page, QStringLiteral("contentWidget"), QRect(0, 40, 480, 320));
        return make(screen, content);
    };
}

// A widget of type T named @p name on a search page.
template<class T>
std::function<QWidget *(Screen &)> searchWidget(const QString &name,
                                                const QString &text = QString())
{
    return onSearchPage([name, text](Screen &screen, QWidget *content) -> QWidget * {
        T *widget = screen.add<T>(content, name);
        if (!text.isEmpty())
            widget->setText(text);
        return widget;
    });
}

// The search field's clear button: a tool button inside the line edit.
QWidget *clearButton(Screen &screen, QWidget *content)
{
    auto *field
        = screen.add<QLineEdit>(content, QStringLiteral("lineEdit"), QRect(20, 20, 240, 32));
    return screen.add<QToolButton>(field, QString(), QRect(216, 8, 16, 16));
}

// The blank start page's code button with its two icons, its title and its description; the
// button, or its label named @p part.
std::function<QWidget *(Screen &)> codeButton(const QString &part = QString())
{
    return onSearchPage([part](Screen &screen, QWidget *content) -> QWidget * {
        auto *blankPage
            = screen.add<QWidget>(content, QStringLiteral("blankPage"), QRect(0, 0, 480, 320));
        auto *button = screen.add<QPushButton>(blankPage, QStringLiteral("incodeWidget"),
                                               QRect(20, 20, 300, 120));
        QWidget *wanted = button;
        const QStringList icons = {QStringLiteral("incodeIcon"), QStringLiteral("qrcodeIcon")};
        const QStringList texts = {QStringLiteral("incodeLabel"), QStringLiteral("incodeDesc")};
        int x = 8;
        for (const QString &name : icons + texts) {
            auto *label = screen.add<QLabel>(button, name, QRect(x, 60, 64, 48));
            if (texts.contains(name))
                label->setText(Blocks);
            if (name == part)
                wanted = label;
            x += 72;
        }
        return wanted;
    });
}

// The size a tool button's style gives its contents when they would take 40 by 40 pixels: the
// 40 by 40 unless the sheet sets a width and height. (A clear button holds no text and a picture
// of the default icon size, which is 16 pixels offscreen, so its own size hint cannot tell a
// sheet's 16 by 16 from none.) Qt's style-sheet style lengthens each side of a tool button that
// it draws itself by 3 pixels; that is taken off again.
QVariant toolButtonContents(QWidget *widget, const QImage &)
{
    QStyleOptionToolButton option;
    option.initFrom(widget);
    return widget->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(40, 40), widget)
        - QSize(3, 3);
}

// The result stack, of Qt's QStackedWidget or of the client's class @p clientClass; beside the
// page, a stack of the same class that only the application-wide stylesheet reaches.
std::function<QWidget *(Screen &)> resultStack(const char *clientClass)
{
    return [clientClass](Screen &screen) -> QWidget * {
        const auto make = [clientClass](QWidget *parent) -> QStackedWidget * {
            return clientClass ? clientWidget<QStackedWidget>(clientClass, parent)
                               : new QStackedWidget(parent);
        };
        QStackedWidget *outside = make(screen.host());
        outside->setObjectName(QStringLiteral("outsideTheSearchPage"));
        return onSearchPage([make](Screen &, QWidget *content) -> QWidget * {
            QStackedWidget *stack = make(content);
            stack->setObjectName(QStringLiteral("stackedWidget"));
            stack->setGeometry(20, 20, 160, 48);
            return stack;
        })(screen);
    };
}

// Whether the stack's ground is the one it has outside the search page.
QVariant keepsDefaultGround(QWidget *widget, const QImage &)
{
    const auto *outside
        = widget->window()->findChild<QWidget *>(QStringLiteral("outsideTheSearchPage"));
    return outside->palette().color(QPalette::Window) == widget->palette().color(QPalette::Window);
}

// Where the placeholder's picture sits in the label: "centre" or "bottom", across and down.
QVariant picturePlace(QWidget *widget, const QImage &image)
{
    const QColor colour = StandIns::colour(StandIns::shownIn(image));
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                box |= QRect(x, y, 1, 1);
        }
    }
    const auto place = [](int before, int after) {
        if (qAbs(before - after) <= 1)
            return QStringLiteral("centre");
        return after == 0 ? QStringLiteral("bottom") : QStringLiteral("elsewhere");
    };
    return place(box.left(), widget->width() - 1 - box.right()) + QLatin1Char(' ')
        + place(box.top(), widget->height() - 1 - box.bottom());
}

// The colour at the middle of the widget's left edge: its outline, where it has one.
Reading leftEdge()
{
    return [](QWidget *widget, const QImage &image) {
        return QVariant(image.pixelColor(0, widget->height() / 2));
    };
}

// Which outline of the identity page a field shows on its left edge, named by its colour.
QVariant identityOutline(QWidget *widget, const QImage &image)
{
    const QColor edge = image.pixelColor(0, widget->height() / 2);
    for (const char *name : {"#E8E8E8", "#D3D3D3", "#009265", "#DF3B08"}) {
        if (near(edge, QColor(QLatin1String(name))))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("none");
}

// A field of the identity page, with its switch at @p style unless that is empty.
std::function<QWidget *(Screen &)> identityField(const QString &style)
{
    return [style](Screen &screen) -> QWidget * {
        QWidget *page = screen.top(nullptr, QStringLiteral("identityAuthWidget"));
        auto *field = screen.add<QLineEdit>(page, QStringLiteral("nameEdit"));
        if (!style.isEmpty())
            field->setProperty("PropertyStyle_Morvela", style);
        return field;
    };
}

// The radius of the widget's top left corner: of the radii 0 to 8, the one with which a plain
// widget of the same ground, drawn in the widget's place, shows the same corner.
QVariant cornerRadius(QWidget *widget, const QImage &image)
{
    const QColor ground = dominantColour(image);
    const QImage corner = image.copy(0, 0, 6, 6);
    QWidget *window = widget->window();
    widget->hide();
    int found = -1;
    for (int radius = 0; radius <= 8 && found < 0; ++radius) {
        QWidget reference(widget->parentWidget());
        reference.setGeometry(widget->geometry());
        reference.setAttribute(Qt::WA_StyledBackground);
        reference.setStyleSheet(QStringLiteral("background-color: %1; border: none; "
                                               "border-radius: %2px")
                                    .arg(ground.name())
                                    .arg(radius));
        reference.show();
        const QImage drawn = window->grab(QRect(reference.mapTo(window, QPoint(0, 0)), QSize(6, 6)))
                                 .toImage()
                                 .convertToFormat(corner.format());
        bool same = true;
        for (int y = 0; y < corner.height() && same; ++y) {
            for (int x = 0; x < corner.width() && same; ++x)
                same = near(corner.pixelColor(x, y), drawn.pixelColor(x, y));
        }
        if (same)
            found = radius;
    }
    widget->show();
    return found;
}

// A button of the mobile-number dialog, on its white page stack.
std::function<QWidget *(Screen &)> phoneDialogButton(const QString &name)
{
    return [name](Screen &screen) -> QWidget * {
        QWidget *dialog = screen.top(nullptr, QStringLiteral("modifyTelWidget"));
        auto *stack
            = screen.add<QStackedWidget>(dialog, QStringLiteral("m_stackedWidget"), dialog->rect());
        auto *page = new QWidget;
        stack->addWidget(page);
        return screen.add<QPushButton>(page, name);
    };
}

// A widget of type T named @p name on a page whose top widget is named @p pageName.
template<class T>
std::function<QWidget *(Screen &)> onPage(const QString &pageName, const QString &name,
                                          const QString &text = QString())
{
    return [pageName, name, text](Screen &screen) -> QWidget * {
        QWidget *page = screen.top(nullptr, pageName);
        T *widget = screen.add<T>(page, name);
        if (!text.isEmpty())
            widget->setText(text);
        return widget;
    };
}

// A widget of the client's class @p clientClass, derived from T, on the mobile-number flow.
template<class T>
std::function<QWidget *(Screen &)> onPhoneFlow(const char *clientClass, const QString &name,
                                               const QString &text = QString())
{
    return [clientClass, name, text](Screen &screen) -> QWidget * {
        QWidget *page = screen.top(nullptr, QStringLiteral("modifyPhoneNumberWidget"));
        T *widget = screen.addClient<T>(clientClass, page, name);
        if (!text.isEmpty())
            widget->setText(text);
        return widget;
    };
}

// The room a line edit leaves around its text: left and right.
QVariant textMargins(QWidget *widget, const QImage &)
{
    auto *field = static_cast<QLineEdit *>(widget);
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
        : 0;
    const QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    return QStringLiteral("%1 %2").arg(text.left()).arg(field->width() - 1 - text.right());
}

// The certificate photo editor's zoom slider at @p value of 0 to 100, on the white content.
std::function<QWidget *(Screen &)> zoomSlider(int value)
{
    return [value](Screen &screen) -> QWidget * {
        QWidget *editor = screen.top(nullptr, QStringLiteral("makeCertificatePhotoWidget"));
        auto *content
            = screen.add<QWidget>(editor, QStringLiteral("contentWidget"), editor->rect());
        auto *slider
            = screen.add<QSlider>(content, QStringLiteral("zoomSlider"), QRect(20, 20, 200, 40));
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(value);
        return slider;
    };
}

// The slider's groove row, @p x pixels from the left (negative: from the right).
Reading grooveAt(int x)
{
    return Read::pixel(QPoint(x, 20));
}

std::function<QWidget *(Screen &)> photoView()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *editor = screen.top(nullptr, QStringLiteral("makeCertificatePhotoWidget"));
        auto *content
            = screen.add<QWidget>(editor, QStringLiteral("contentWidget"), editor->rect());
        auto *frame = screen.add<QWidget>(content, QStringLiteral("imageViewWidget"),
                                          QRect(20, 20, 200, 120));
        return screen.add<QGraphicsView>(frame, QStringLiteral("graphicsView"),
                                         QRect(10, 10, 180, 100));
    };
}

// Whether the view draws a line along its top: its top row, halfway along, against its inside.
QVariant topLineDrawn(QWidget *widget, const QImage &image)
{
    const int x = widget->width() / 2;
    return image.pixelColor(x, 0) != image.pixelColor(x, widget->height() / 2);
}

const ScreenTables::Rows rows(
    {
        {"SearchContactsWidget", {Search, false, true, 38, 44, 87}},
        {"MeetingSearchContactsWidget", {MeetingSearch, false, true, 32, 38, 73}},
        {"ModifyPhoneNumberWidget", {PhoneFlow, false, true, 20, 20, 56}},
        {"modifytelwidget", {PhoneDialog, false, true, 17, 32, 49}},
        {"modifypasswdwidget", {PasswordDialog, false, true, 4, 4, 10}},
        {"IdentityAuthWidget", {Identity, false, false, 14, 14, 39}},
        {"MakeCertificatePhotoWidget", {CertificatePhoto, false, true, 24, 25, 74}},
    },
    {
        // The search field: #D3D3D3, and the client's accent with the focus.
        {"SearchContactsWidget: lineEdit without the focus is outlined #D3D3D3",
         unfocused({Search, searchWidget<QLineEdit>(QStringLiteral("lineEdit")), Normal, leftEdge(),
                    QColor(0xD3, 0xD3, 0xD3)})},
        {"SearchContactsWidget: a focused lineEdit is outlined #009265",
         focused({Search, searchWidget<QLineEdit>(QStringLiteral("lineEdit")), Normal, leftEdge(),
                  QColor(0x00, 0x92, 0x65)})},
        {"MeetingSearchContactsWidget: a focused lineEdit is outlined #4C6DF2",
         focused({MeetingSearch, searchWidget<QLineEdit>(QStringLiteral("lineEdit")), Normal,
                  leftEdge(), QColor(0x4C, 0x6D, 0xF2)})},
        {"MeetingSearchContactsWidget: a focused zoneLineEdit is outlined #4C6DF2",
         focused({MeetingSearch, searchWidget<QLineEdit>(QStringLiteral("zoneLineEdit")), Normal,
                  leftEdge(), QColor(0x4C, 0x6D, 0xF2)})},

        // The search button.
        {"SearchContactsWidget: a disabled searchBtn is #98CBBB",
         {Search, searchWidget<QPushButton>(QStringLiteral("searchBtn")), Disabled, Read::ground(),
          QColor(0x98, 0xCB, 0xBB)}},
        {"MeetingSearchContactsWidget: a disabled searchBtn is #DDDDDD",
         {MeetingSearch, searchWidget<QPushButton>(QStringLiteral("searchBtn")), Disabled,
          Read::ground(), QColor(0xDD, 0xDD, 0xDD)}},
        {"SearchContactsWidget: a hovered searchBtn is #0C8962",
         {Search, searchWidget<QPushButton>(QStringLiteral("searchBtn")), Hover, Read::ground(),
          QColor(0x0C, 0x89, 0x62)}},
        {"MeetingSearchContactsWidget: a hovered searchBtn stays #4C6DF2",
         {MeetingSearch, searchWidget<QPushButton>(QStringLiteral("searchBtn"), Blocks), Hover,
          Read::ground(), QColor(0x4C, 0x6D, 0xF2)}},
        {"MeetingSearchContactsWidget: a hovered searchBtn has #CAD5FF text",
         {MeetingSearch, searchWidget<QPushButton>(QStringLiteral("searchBtn"), Blocks), Hover,
          Read::second(), QColor(0xCA, 0xD5, 0xFF)}},
        {"MeetingSearchContactsWidget: a pressed searchBtn stays #4C6DF2",
         {MeetingSearch, searchWidget<QPushButton>(QStringLiteral("searchBtn"), Blocks), Pressed,
          Read::ground(), QColor(0x4C, 0x6D, 0xF2)}},
        {"MeetingSearchContactsWidget: a pressed searchBtn has #97ACFF text",
         {MeetingSearch, searchWidget<QPushButton>(QStringLiteral("searchBtn"), Blocks), Pressed,
          Read::second(), QColor(0x97, 0xAC, 0xFF)}},

        // The clear button of the search field.
        {"SearchContactsWidget: the clear button is 16 by 16, whatever it holds",
         {Search, onSearchPage(clearButton), Normal, toolButtonContents, QSize(16, 16)}},
        {"MeetingSearchContactsWidget: the clear button is as large as what it holds",
         {MeetingSearch, onSearchPage(clearButton), Normal, toolButtonContents, QSize(40, 40)}},
        {"SearchContactsWidget: a hovered clear button shows btn_del_hover",
         {Search, onSearchPage(clearButton), Hover, Read::picture(), common("btn_del_hover.svg")}},
        {"MeetingSearchContactsWidget: a pressed clear button shows btn_del_pressed",
         {MeetingSearch, onSearchPage(clearButton), Pressed, Read::picture(),
          common("btn_del_pressed.svg")}},

        // The result stack's rule names the class QStackWidget.
        {"SearchContactsWidget: a QStackedWidget stackedWidget keeps its default ground",
         {Search, resultStack(nullptr), Normal, keepsDefaultGround, true}},
        {"SearchContactsWidget: a QStackWidget stackedWidget takes the rule",
         {Search, resultStack("QStackWidget"), Normal, keepsDefaultGround, false}},
        {"MeetingSearchContactsWidget: a QStackedWidget stackedWidget keeps its default ground",
         {MeetingSearch, resultStack(nullptr), Normal, keepsDefaultGround, true}},

        // The nothing-found placeholder.
        {"SearchContactsWidget: the placeholder shows icon_blank",
         {Search, searchWidget<QLabel>(QStringLiteral("foundNothingIconLabel")), Normal,
          Read::picture(), common("icon_blank.svg")}},
        {"SearchContactsWidget: the placeholder picture is centred",
         {Search, searchWidget<QLabel>(QStringLiteral("foundNothingIconLabel")), Normal,
          picturePlace, QStringLiteral("centre centre")}},
        {"MeetingSearchContactsWidget: the placeholder shows meeting_chat_bg",
         {MeetingSearch, searchWidget<QLabel>(QStringLiteral("foundNothingIconLabel")), Normal,
          Read::picture(), QStringLiteral(":/chat/images/chat/meeting_chat_bg.svg")}},
        {"MeetingSearchContactsWidget: the placeholder picture sits at the bottom centre",
         {MeetingSearch, searchWidget<QLabel>(QStringLiteral("foundNothingIconLabel")), Normal,
          picturePlace, QStringLiteral("centre bottom")}},

        // The code button of the standard blank page.
        {"SearchContactsWidget: incodeWidget is outlined #E0E0E0",
         {Search, codeButton(), Normal, leftEdge(), QColor(0xE0, 0xE0, 0xE0)}},
        {"SearchContactsWidget: a hovered incodeWidget is outlined #009265",
         {Search, codeButton(), Hover, leftEdge(), QColor(0x00, 0x92, 0x65)}},
        {"SearchContactsWidget: a pressed incodeWidget is outlined #009265",
         {Search, codeButton(), Pressed, leftEdge(), QColor(0x00, 0x92, 0x65)}},
        {"SearchContactsWidget: the code button's qrcodeIcon shows qrcode",
         {Search, codeButton(QStringLiteral("qrcodeIcon")), Normal, Read::picture(),
          common("qrcode.svg")}},
        {"SearchContactsWidget: the code button's incodeDesc is #B1B1B1",
         {Search, codeButton(QStringLiteral("incodeDesc")), Normal, Read::second(),
          QColor(0xB1, 0xB1, 0xB1)}},

        // The identity page's fields: the in-order outline follows hover and focus, the error
        // outline stays.
        {"IdentityAuthWidget: an Input_Normal field is outlined #E8E8E8",
         unfocused({Identity, identityField(QStringLiteral("Input_Normal")), Normal,
                    identityOutline, QStringLiteral("#E8E8E8")})},
        {"IdentityAuthWidget: a hovered Input_Normal field is outlined #D3D3D3",
         unfocused({Identity, identityField(QStringLiteral("Input_Normal")), Hover, identityOutline,
                    QStringLiteral("#D3D3D3")})},
        {"IdentityAuthWidget: a focused Input_Normal field is outlined #009265",
         focused({Identity, identityField(QStringLiteral("Input_Normal")), Normal, identityOutline,
                  QStringLiteral("#009265")})},
        {"IdentityAuthWidget: a focused, hovered Input_Normal field is outlined #009265",
         focused({Identity, identityField(QStringLiteral("Input_Normal")), Hover, identityOutline,
                  QStringLiteral("#009265")})},
        {"IdentityAuthWidget: a hovered Input_Error field keeps #DF3B08",
         unfocused({Identity, identityField(QStringLiteral("Input_Error")), Hover, identityOutline,
                    QStringLiteral("#DF3B08")})},
        {"IdentityAuthWidget: a focused Input_Error field keeps #DF3B08",
         focused({Identity, identityField(QStringLiteral("Input_Error")), Normal, identityOutline,
                  QStringLiteral("#DF3B08")})},
        {"IdentityAuthWidget: a focused, hovered Input_Error field keeps #DF3B08",
         focused({Identity, identityField(QStringLiteral("Input_Error")), Hover, identityOutline,
                  QStringLiteral("#DF3B08")})},
        {"IdentityAuthWidget: a field without the switch takes no input outline",
         unfocused({Identity, identityField(QString()), Normal, identityOutline,
                    QStringLiteral("none")})},
        {"IdentityAuthWidget: a focused, hovered field without the switch takes no input outline",
         focused({Identity, identityField(QString()), Hover, identityOutline,
                  QStringLiteral("none")})},

        // The mobile-number flow: its buttons' state rules come first and still win.
        {"ModifyPhoneNumberWidget: okBtn is #009265",
         {PhoneFlow,
          onPage<QPushButton>(QStringLiteral("modifyPhoneNumberWidget"), QStringLiteral("okBtn")),
          Normal, Read::ground(), QColor(0x00, 0x92, 0x65)}},
        {"ModifyPhoneNumberWidget: a hovered okBtn is #0C8962",
         {PhoneFlow,
          onPage<QPushButton>(QStringLiteral("modifyPhoneNumberWidget"), QStringLiteral("okBtn")),
          Hover, Read::ground(), QColor(0x0C, 0x89, 0x62)}},
        {"ModifyPhoneNumberWidget: a pressed nextStepBtn is #00835A",
         {PhoneFlow,
          onPage<QPushButton>(QStringLiteral("modifyPhoneNumberWidget"),
                              QStringLiteral("nextStepBtn")),
          Pressed, Read::ground(), QColor(0x00, 0x83, 0x5A)}},
        {"ModifyPhoneNumberWidget: a disabled completeBtn is #98CBBB",
         {PhoneFlow,
          onPage<QPushButton>(QStringLiteral("modifyPhoneNumberWidget"),
                              QStringLiteral("completeBtn")),
          Disabled, Read::ground(), QColor(0x98, 0xCB, 0xBB)}},
        // Both phoneNumberLabel rules match a TavPlainTextLabel; the later QLabel rule decides.
        {"ModifyPhoneNumberWidget: a TavPlainTextLabel phoneNumberLabel is 12px",
         {PhoneFlow, onPhoneFlow<QLabel>("TavPlainTextLabel", QStringLiteral("phoneNumberLabel")),
          Normal, Read::fontPixelSize(), 12}},
        {"ModifyPhoneNumberWidget: a TavPlainTextLabel titleLabel is 14px",
         {PhoneFlow, onPhoneFlow<QLabel>("TavPlainTextLabel", QStringLiteral("titleLabel")), Normal,
          Read::fontPixelSize(), 14}},
        {"ModifyPhoneNumberWidget: customLineEdit is #F9FAFB",
         {PhoneFlow, onPhoneFlow<QLineEdit>("QCustomLineEdit", QStringLiteral("customLineEdit")),
          Normal, Read::ground(), QColor(0xF9, 0xFA, 0xFB)}},
        {"ModifyPhoneNumberWidget: customLineEdit leaves 12 pixels left and 30 right",
         {PhoneFlow, onPhoneFlow<QLineEdit>("QCustomLineEdit", QStringLiteral("customLineEdit")),
          Normal, textMargins, QStringLiteral("12 30")}},

        // The mobile-number dialog: "next" and "ok" round 3 pixels at rest and 2 otherwise, the
        // code buttons 3 pixels always.
        {"modifytelwidget: old_nextBtn has 3-pixel corners",
         {PhoneDialog, phoneDialogButton(QStringLiteral("old_nextBtn")), Normal, cornerRadius, 3}},
        {"modifytelwidget: a hovered old_nextBtn has 2-pixel corners",
         {PhoneDialog, phoneDialogButton(QStringLiteral("old_nextBtn")), Hover, cornerRadius, 2}},
        {"modifytelwidget: a hovered old_nextBtn is #6DCEA0",
         {PhoneDialog, phoneDialogButton(QStringLiteral("old_nextBtn")), Hover, Read::ground(),
          QColor(0x6D, 0xCE, 0xA0)}},
        {"modifytelwidget: a disabled okBtn has 2-pixel corners",
         {PhoneDialog, phoneDialogButton(QStringLiteral("okBtn")), Disabled, cornerRadius, 2}},
        {"modifytelwidget: a disabled okBtn is #A6ACBB",
         {PhoneDialog, phoneDialogButton(QStringLiteral("okBtn")), Disabled, Read::ground(),
          QColor(0xA6, 0xAC, 0xBB)}},
        {"modifytelwidget: a hovered new_getVerCodeBtn keeps 3-pixel corners",
         {PhoneDialog, phoneDialogButton(QStringLiteral("new_getVerCodeBtn")), Hover, cornerRadius,
          3}},
        {"modifytelwidget: a pressed old_getVerCodeBtn keeps 3-pixel corners",
         {PhoneDialog, phoneDialogButton(QStringLiteral("old_getVerCodeBtn")), Pressed,
          cornerRadius, 3}},

        // The certificate photo editor's zoom slider and photo view.
        {"MakeCertificatePhotoWidget: the zoom handle is the slider picture",
         {CertificatePhoto, zoomSlider(50), Normal, Read::picture(),
          QStringLiteral(":/images/slider.png")}},
        {"MakeCertificatePhotoWidget: at 0 the groove is #E1E1E1 near its right end",
         {CertificatePhoto, zoomSlider(0), Normal, grooveAt(-12), QColor(0xE1, 0xE1, 0xE1)}},
        {"MakeCertificatePhotoWidget: the groove stops 10 pixels before the right end",
         {CertificatePhoto, zoomSlider(0), Normal, grooveAt(-8), QColor(Qt::white)}},
        {"MakeCertificatePhotoWidget: at 100 the groove is filled #009265 near its left end",
         {CertificatePhoto, zoomSlider(100), Normal, grooveAt(12), QColor(0x00, 0x92, 0x65)}},
        {"MakeCertificatePhotoWidget: the groove starts 10 pixels after the left end",
         {CertificatePhoto, zoomSlider(100), Normal, grooveAt(8), QColor(Qt::white)}},
        {"MakeCertificatePhotoWidget: the photo view draws a #C5C8D0 left line",
         {CertificatePhoto, photoView(), Normal, leftEdge(), QColor(0xC5, 0xC8, 0xD0)}},
        {"MakeCertificatePhotoWidget: the photo view draws no top line",
         {CertificatePhoto, photoView(), Normal, topLineDrawn, false}},
    });

} // namespace
