// SPDX-License-Identifier: LGPL-2.1-or-later
// The looks of the carried stylesheets as Qt draws them, every look in every state, compared pixel
// by pixel with committed reference pictures; the gallery's coverage of every style name and
// sheet; and what the application-wide stylesheet does to stock widgets, as the README says.
//
// Tolerance: a pixel counts as changed when one of its channels is more than ChannelTolerance of
// 255 away from the reference; a picture passes when it has the reference's size and no more than
// AllowedPixels pixels changed, however large it is: a corner's radius or a one-pixel border
// changes more than that. The same Qt on another machine draws the same pixels from the carried
// fonts; the allowance covers rounding at the edge of a glyph or a gradient.
//
// The references are one picture per look, its states side by side (the order of the look's
// images), with their places in a text field "states": "normal 0 0 120 40;hover 120 0 120 40".
// Side by side, a state that differs from normal in a few pixels costs a few bytes, and one that
// does not differ at all shares its column; a picture of no more than 256 colours has a palette.

#include "tavlook.h"
#include "tavlooktree_p.h"
#include "tavskin.h"
#include "tavstandins.h"

#include <tavthemeengine_p.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int ChannelTolerance = 8;
constexpr int AllowedPixels = 4;
const char *const StatesKey = "states";

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
const QString RefreshCommand = QStringLiteral("./scripts/update-look-references.sh --qt6");
#else
const QString RefreshCommand = QStringLiteral("./scripts/update-look-references.sh");
#endif

QString referenceDirectory()
{
    return QStringLiteral(TAV_LOOK_REFERENCES);
}

QString referencePath(const TavLook &look)
{
    return QStringLiteral("%1/%2.png").arg(referenceDirectory(), look.id);
}

// While the references are drawn anew: the directory they go to, beside the committed ones until
// all are written.
QString updateDirectory()
{
    return qEnvironmentVariable("TAV_UPDATE_LOOK_REFERENCES");
}

QString differenceDirectory()
{
    return QDir(QStringLiteral("look-differences")).absolutePath();
}

// @p image with a palette where it has no more than 256 colours (most looks): the same pixels
// in about an eighth less of PNG.
QImage paletted(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> index;
    QVector<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (index.contains(line[x]))
                continue;
            if (colours.size() == 256)
                return image;
            index.insert(line[x], colours.size());
            colours.append(line[x]);
        }
    }
    QImage result(rgb.size(), QImage::Format_Indexed8);
    result.setColorTable(colours);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = result.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = uchar(index.value(line[x]));
    }
    for (const QString &key : image.textKeys())
        result.setText(key, image.text(key));
    return result;
}

// The smallest PNG Qt writes.
bool savePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path, "PNG");
    writer.setQuality(0);
    return writer.write(paletted(image));
}

// A look's pictures side by side, each at the top of its column; a state that looks exactly like
// an earlier one points at its column.
QImage referenceSheet(const QVector<QImage> &pictures, const QVector<TavLookImage> &images)
{
    QVector<int> column(pictures.size());
    QSize size(0, 0);
    for (int i = 0; i < pictures.size(); ++i) {
        column[i] = int(std::find(pictures.cbegin(), pictures.cbegin() + i, pictures.at(i))
                        - pictures.cbegin());
        if (column.at(i) == i)
            size = QSize(size.width() + pictures.at(i).width(),
                         qMax(size.height(), pictures.at(i).height()));
    }
    QImage sheet(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    QStringList places;
    QVector<int> left(pictures.size());
    int x = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        if (column.at(i) == i) {
            painter.drawImage(x, 0, pictures.at(i));
            left[i] = x;
            x += pictures.at(i).width();
        }
        places.append(QStringLiteral("%1 %2 0 %3 %4")
                          .arg(images.at(i).fileName())
                          .arg(left.at(column.at(i)))
                          .arg(pictures.at(i).width())
                          .arg(pictures.at(i).height()));
    }
    painter.end();
    sheet.setText(QLatin1String(StatesKey), places.join(QLatin1Char(';')));
    return sheet;
}

// The state pictures of a reference sheet, by file name.
QMap<QString, QImage> statesOf(const QImage &sheet)
{
    QMap<QString, QImage> states;
    const QStringList places = sheet.text(QLatin1String(StatesKey)).split(QLatin1Char(';'));
    for (const QString &place : places) {
        const QStringList fields = place.split(QLatin1Char(' '));
        if (fields.size() != 5)
            continue;
        const QRect area(fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt(),
                         fields.at(4).toInt());
        states.insert(fields.at(0), sheet.copy(area));
    }
    return states;
}

struct Difference
{
    bool sizeChanged = false;
    int changed = 0;
    QImage image;
};

// Changed pixels in red over a pale copy of the reference; outside the overlap of two sizes, all
// red.
Difference compare(const QImage &actual, const QImage &reference)
{
    Difference result;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage r = reference.convertToFormat(QImage::Format_RGB32);
    const QSize size = a.size().expandedTo(r.size());
    result.sizeChanged = a.size() != r.size();
    result.image = QImage(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inA = x < a.width() && y < a.height();
            const bool inR = x < r.width() && y < r.height();
            bool changed = !inA || !inR;
            QRgb shown = qRgb(255, 0, 0);
            if (!changed) {
                const QRgb pa = a.pixel(x, y);
                const QRgb pr = r.pixel(x, y);
                changed = qAbs(qRed(pa) - qRed(pr)) > ChannelTolerance
                    || qAbs(qGreen(pa) - qGreen(pr)) > ChannelTolerance
                    || qAbs(qBlue(pa) - qBlue(pr)) > ChannelTolerance;
                if (!changed) {
                    const int grey = 192 + qGray(pr) / 4;
                    shown = qRgb(grey, grey, grey);
                }
            }
            if (changed)
                ++result.changed;
            result.image.setPixel(x, y, shown);
        }
    }
    return result;
}

bool hasDarkPixels(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

QImage drawn(QWidget *widget)
{
    widget->show();
    QCoreApplication::processEvents();
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget->render(&painter);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(TavLook)

class tst_Looks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void everyStyleNameAndSheetHasPictures();
    void composedSheetsKeepTheirLooks();
    void noStaleReferences();

    void looks_data();
    void looks();

    void layoutFaults_data();
    void layoutFaults();
    void standInsTellApart();

    void ruleOrder_data();
    void ruleOrder();

    void stockWidgets_data();
    void stockWidgets();

private:
    QScopedPointer<TavStandIns> m_standIns;
    QVector<TavLook> m_looks;
};

void tst_Looks::initTestCase()
{
    // What a failing run left is no longer true of this one.
    QDir(differenceDirectory()).removeRecursively();
    QVERIFY2(!TavLooks::prepareApplication().isEmpty(), "the library's fonts did not register");
    QVERIFY(TavSkin::instance()->applyTheme(QStringLiteral("default"), false));
    m_looks = TavLooks::all();
    QVERIFY(!m_looks.isEmpty());
    m_standIns.reset(new TavStandIns);
    for (const TavLooks::TavStandInPicture &picture : TavLooks::standInPictures(m_looks))
        m_standIns->add(picture.path, picture.size, picture.key);
}

void tst_Looks::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
    m_standIns.reset();
}

// The gallery's index: all 250 style names of the catalogue and every per-screen and sibling
// sheet that the library carries, each with at least one picture.
void tst_Looks::everyStyleNameAndSheetHasPictures()
{
    const QString catalogue = TavLooks::composedSheets().at(1);
    QSet<QString> styleNames;
    QSet<QString> sheets;
    QSet<QString> ids;
    for (const TavLook &look : qAsConst(m_looks)) {
        QVERIFY2(!ids.contains(look.id), qPrintable(look.id));
        ids.insert(look.id);
        QVERIFY2(!look.images.isEmpty(), qPrintable(look.id));
        if (look.kind == TavLook::StyleName && look.file == catalogue)
            styleNames.insert(look.title);
        if (look.kind == TavLook::Screen || look.kind == TavLook::StyleName)
            sheets.insert(look.file);
    }
    QCOMPARE(styleNames.size(), 250);

    QStringList carried;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qss")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if ((path.startsWith(QLatin1String(":/qss/"))
             || path.startsWith(QLatin1String(":/im/qss/")))
            && !TavLooks::composedSheets().contains(path))
            carried.append(path);
    }
    std::sort(carried.begin(), carried.end());
    QStringList shown = sheets.values();
    shown.removeAll(catalogue);
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, carried);
}

// Each composed sheet's looks come from that sheet as the engine resolves it, whatever the others
// hold and whatever stylesheet is installed: a rule with a reference added to global.qss (which
// holds none) leaves the looks of global_im.qss as they are.
void tst_Looks::composedSheetsKeepTheirLooks()
{
    const QString added = QStringLiteral("\nQLabel#tavAddedLabel { color: @accentColor; }\n");
    const auto looksOf = [](const QVector<TavLook> &looks, const QString &file) {
        QStringList ids;
        for (const TavLook &look : looks) {
            if (look.file == file)
                ids.append(look.id);
        }
        return ids;
    };
    const QString globalIm = QStringLiteral(":/qss/global_im.qss");
    const QStringList expected = looksOf(m_looks, globalIm);
    QCOMPARE(expected.size(), 17);

    // Installed by hand, as a client that adds its own rules to the theme's does.
    const QString installed = qApp->styleSheet();
    qApp->setStyleSheet(added + installed);
    const QVector<TavLook> underOther = TavLooks::all();
    qApp->setStyleSheet(installed);
    QCOMPARE(looksOf(underOther, globalIm), expected);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QString global;
    QString error;
    QVERIFY2(TavTheme::readSheet(QStringLiteral(":/qss/global.qss"), &global, &error),
             qPrintable(error));
    const QString path = directory.filePath(QStringLiteral("global.qss"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((global + added).toUtf8());
    file.close();
    QStringList paths = TavTheme::composedStyleSheetPaths();
    paths[0] = path;
    TavTheme::Engine engine;
    engine.loadThemeConfig(TavTheme::builtInThemeConfigPath());
    const QVector<TavLook> looks = TavLooks::all(engine.composeStyleSheets(paths));
    QCOMPARE(looksOf(looks, globalIm), expected);
    const auto addedLook = std::find_if(looks.cbegin(), looks.cend(), [](const TavLook &look) {
        return look.id == QLatin1String("global-QLabel-tavAddedLabel");
    });
    QVERIFY2(addedLook != looks.cend(),
             qPrintable(looksOf(looks, path).join(QLatin1String(", "))));
    QVERIFY(addedLook->text.contains(QLatin1String("QLabel#tavAddedLabel { color: #009265; }")));
}

void tst_Looks::noStaleReferences()
{
    if (!updateDirectory().isEmpty())
        QSKIP("drawing the references anew");
    QSet<QString> expected;
    for (const TavLook &look : qAsConst(m_looks))
        expected.insert(QDir::cleanPath(referencePath(look)));
    QStringList stale;
    QDirIterator it(referenceDirectory(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = QDir::cleanPath(it.next());
        if (!expected.contains(path))
            stale.append(path);
    }
    QVERIFY2(stale.isEmpty(),
             qPrintable(QStringLiteral("references of no look: %1; %2 removes them")
                            .arg(stale.join(QLatin1String(", ")), RefreshCommand)));
}

void tst_Looks::looks_data()
{
    QTest::addColumn<TavLook>("look");
    for (const TavLook &look : qAsConst(m_looks))
        QTest::newRow(qPrintable(look.id)) << look;
}

// A look in each of its states, drawn as the gallery draws it, against its reference.
void tst_Looks::looks()
{
    QFETCH(TavLook, look);

    QVector<QImage> pictures;
    QStringList faults;
    for (int i = 0; i < look.images.size(); ++i) {
        QStringList found;
        pictures.append(TavLooks::render(look, i, &found));
        QVERIFY2(!pictures.constLast().isNull(), qPrintable(look.images.at(i).state));
        for (const QString &fault : qAsConst(found))
            faults.append(QStringLiteral("%1: %2").arg(look.images.at(i).state, fault));
    }
    // Nothing a designer would take for a fault of the gallery: the sample gives every text
    // its room, keeps widgets apart and in their parents, and opens pop-ups beside each other.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("cut off or overlapping in %1:\n  %2")
                                              .arg(look.id, faults.join(QStringLiteral("\n  ")))));
    if (!updateDirectory().isEmpty()) {
        const QString path = QDir(updateDirectory()).filePath(look.id + QStringLiteral(".png"));
        QVERIFY2(savePng(referenceSheet(pictures, look.images), path), qPrintable(path));
        return;
    }
    const QString reference = referencePath(look);
    QVERIFY2(
        QFile::exists(reference),
        qPrintable(QStringLiteral("no reference %1: %2 draws it").arg(reference, RefreshCommand)));
    const QMap<QString, QImage> references = statesOf(QImage(reference));

    QStringList failures;
    for (int i = 0; i < look.images.size(); ++i) {
        const QString state = look.images.at(i).fileName();
        const QImage &actual = pictures.at(i);
        const QString base = QStringLiteral("%1/%2/%3").arg(differenceDirectory(), look.id, state);
        if (!references.contains(state)) {
            QVERIFY(savePng(actual, base + QStringLiteral(".actual.png")));
            failures.append(QStringLiteral("%1: a state the reference lacks\n   actual: %2.actual.png")
                                .arg(look.images.at(i).state, base));
            continue;
        }
        const QImage expected = references.value(state);
        const Difference difference = compare(actual, expected);
        if (!difference.sizeChanged && difference.changed <= AllowedPixels)
            continue;
        QVERIFY(savePng(actual, base + QStringLiteral(".actual.png")));
        QVERIFY(savePng(difference.image, base + QStringLiteral(".difference.png")));
        QVERIFY(savePng(expected, base + QStringLiteral(".reference.png")));
        failures.append(
            QStringLiteral("%1: %2 pixels changed by more than %3 of 255 in a channel (%4 "
                           "allowed)%5\n   %6.actual.png, .difference.png (changed pixels red), "
                           ".reference.png")
                .arg(look.images.at(i).state)
                .arg(difference.changed)
                .arg(ChannelTolerance)
                .arg(AllowedPixels)
                .arg(difference.sizeChanged
                         ? QStringLiteral("; the size is %1x%2, the reference's %3x%4")
                               .arg(actual.width())
                               .arg(actual.height())
                               .arg(expected.width())
                               .arg(expected.height())
                         : QString())
                .arg(base));
    }
    for (auto it = references.cbegin(); it != references.cend(); ++it) {
        if (std::none_of(look.images.cbegin(), look.images.cend(),
                         [&it](const TavLookImage &image) { return image.fileName() == it.key(); }))
            failures.append(QStringLiteral("%1: in the reference, no longer drawn").arg(it.key()));
    }
    if (!failures.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 (%2) differs from its reference %3:\n%4\nIf the change "
                                        "is meant, draw the references anew: %5")
                             .arg(look.title, look.file.isEmpty() ? look.group : look.file,
                                  reference, failures.join(QLatin1Char('\n')), RefreshCommand)));
}

namespace {

// A widget tree of the kind a look's sample makes, with one fault at a time.
struct FaultScene
{
    QScopedPointer<QWidget> host {new QWidget};
    TavLookSample sample;
    QVector<QWidget *> popups;

    template<class T> T *add(T *widget, const QString &name, const QRect &geometry,
                             QWidget *parent = nullptr)
    {
        widget->setParent(parent ? parent : host.data());
        widget->setGeometry(geometry);
        sample.names.insert(widget, name);
        return widget;
    }
};

} // namespace

Q_DECLARE_METATYPE(std::function<void(FaultScene *)>)

void tst_Looks::layoutFaults_data()
{
    QTest::addColumn<std::function<void(FaultScene *)>>("make");
    QTest::addColumn<QString>("fault");

    QTest::newRow("apart and in full") << std::function<void(FaultScene *)>([](FaultScene *scene) {
        scene->add(new QLabel(QStringLiteral("Name")), QStringLiteral("nameLabel"), QRect(10, 10, 80, 24));
        scene->add(new QPushButton(QStringLiteral("OK")), QStringLiteral("okBtn"), QRect(100, 10, 80, 24));
    }) << QString();
    QTest::newRow("label narrower than its text")
        << std::function<void(FaultScene *)>([](FaultScene *scene) {
               scene->add(new QLabel(QStringLiteral("A name longer than its label")),
                          QStringLiteral("nameLabel"), QRect(10, 10, 40, 24));
           })
        << QStringLiteral("nameLabel: \"A name longer than its label\" cut");
    QTest::newRow("text touching its button's box")
        << std::function<void(FaultScene *)>([](FaultScene *scene) {
               auto *button = scene->add(new QPushButton(QStringLiteral("Send")),
                                         QStringLiteral("sendBtn"), QRect(10, 10, 10, 24));
               button->setStyleSheet(QStringLiteral("border: 1px solid black; padding: 0px;"));
               button->resize(button->sizeHint());
               scene->sample.boxed.insert(button, 0);
           })
        << QStringLiteral("sendBtn: \"Send\" cut or touching its box");
    QTest::newRow("siblings over each other")
        << std::function<void(FaultScene *)>([](FaultScene *scene) {
               scene->add(new QWidget, QStringLiteral("leftWidget"), QRect(10, 10, 100, 40));
               scene->add(new QWidget, QStringLiteral("rightWidget"), QRect(90, 10, 100, 40));
           })
        << QStringLiteral("leftWidget and rightWidget overlap");
    QTest::newRow("child outside its parent")
        << std::function<void(FaultScene *)>([](FaultScene *scene) {
               auto *panel = scene->add(new QWidget, QStringLiteral("panel"), QRect(10, 10, 60, 30));
               scene->add(new QWidget, QStringLiteral("inner"), QRect(40, 0, 60, 20), panel);
           })
        << QStringLiteral("inner: cut by panel");
    QTest::newRow("tab cut by the bar")
        << std::function<void(FaultScene *)>([](FaultScene *scene) {
               auto *bar = scene->add(new QTabBar, QStringLiteral("tabs"), QRect(10, 10, 60, 30));
               bar->addTab(QStringLiteral("A first tab"));
               bar->addTab(QStringLiteral("Second"));
               bar->setUsesScrollButtons(false);
               bar->setGeometry(10, 10, 60, 30);
           })
        << QStringLiteral("tabs: tab");
    QTest::newRow("pop-ups over each other")
        << std::function<void(FaultScene *)>([](FaultScene *scene) {
               for (const char *name : {"firstCombo", "secondCombo"}) {
                   auto *combo = scene->add(new QComboBox, QLatin1String(name),
                                            QRect(QLatin1String(name) == QLatin1String("firstCombo") ? 10 : 60, 10, 120, 24));
                   combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
               }
           })
        << QStringLiteral("the pop-ups of firstCombo and secondCombo stand over each other");
}

// The check that the visual test applies to every look's pictures, on scenes that each hold one
// fault.
void tst_Looks::layoutFaults()
{
    QFETCH(std::function<void(FaultScene *)>, make);
    QFETCH(QString, fault);
    FaultScene scene;
    scene.host->resize(400, 200);
    make(&scene);
    scene.host->show();
    QCoreApplication::processEvents();
    for (auto it = scene.sample.names.cbegin(); it != scene.sample.names.cend(); ++it) {
        if (auto *combo = qobject_cast<QComboBox *>(it.key())) {
            combo->showPopup();
            scene.popups.append(combo->view()->window());
        }
    }
    std::sort(scene.popups.begin(), scene.popups.end(), [&scene](QWidget *a, QWidget *b) {
        return scene.sample.names.value(a->parentWidget()) < scene.sample.names.value(b->parentWidget());
    });
    const QStringList faults = tavLayoutFaults(scene.host.data(), scene.popups, scene.sample);
    for (QWidget *popup : qAsConst(scene.popups))
        popup->hide();
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY2(std::any_of(faults.cbegin(), faults.cend(),
                         [&fault](const QString &found) { return found.startsWith(fault); }),
             qPrintable(faults.isEmpty() ? QStringLiteral("no fault found")
                                         : faults.join(QLatin1Char('\n'))));
}

// Two pictures that a look names have stand-ins that differ: by the name on the box or, on a
// box too small for it, by its key (max1_normal.svg and max2_normal.svg, 16 by 16 each).
void tst_Looks::standInsTellApart()
{
    for (const TavLook &look : qAsConst(m_looks)) {
        QMap<QByteArray, QString> seen;
        for (const TavSelector &selector : look.selectors) {
            for (const TavNamedPicture &named : tavPicturesOf(selector.declarations)) {
                QFile file(tavResourcePath(named.path));
                if (named.path.isEmpty() || !file.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray picture = file.readAll();
                const QString path = tavResourcePath(named.path);
                const QString known = seen.value(picture);
                QVERIFY2(known.isEmpty() || known == path,
                         qPrintable(QStringLiteral("%1: %2 and %3 look alike")
                                        .arg(look.id, known, path)));
                seen.insert(picture, path);
            }
        }
    }
}

void tst_Looks::ruleOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("two widgets") << QStringLiteral("QPushButton#okBtn { color: red; }")
                                 << QStringLiteral("QLabel#titleLabel { color: blue; }");
    QTest::newRow("a widget and another's child")
        << QStringLiteral("QWidget#panel QLabel#nameLabel { font-size: 16px; }")
        << QStringLiteral("QPushButton#closeBtn:hover { background: #E0E0E0; }");
    QTest::newRow("orientations") << QStringLiteral("QScrollBar:horizontal { height: 8px; }")
                                  << QStringLiteral("QScrollBar::handle { background: #888; }");
}

// Rules that style different widgets may trade places in a file: the sample stays the same.
void tst_Looks::ruleOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QString third = QStringLiteral("QScrollBar:vertical { width: 8px; }");
    const TavLook before = TavLooks::screenLook(QStringLiteral("fixture.qss"), first + QLatin1Char('\n') + second + QLatin1Char('\n') + third);
    const TavLook after = TavLooks::screenLook(QStringLiteral("fixture.qss"), third + QLatin1Char('\n') + second + QLatin1Char('\n') + first);
    QCOMPARE(after.images.size(), before.images.size());
    for (int i = 0; i < before.images.size(); ++i) {
        QCOMPARE(after.images.at(i).state, before.images.at(i).state);
        QCOMPARE(TavLooks::render(after, i), TavLooks::render(before, i));
    }
}

void tst_Looks::stockWidgets_data()
{
    QTest::addColumn<QString>("screenSheet");
    QTest::addColumn<bool>("checkedShows");
    QTest::addColumn<bool>("scrollButtonsHaveGround");
    QTest::addColumn<int>("horizontalBarHeight");
    QTest::addColumn<bool>("branchArrows");

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's tab bar gives its scroll buttons a ground of their own, which the sheet's
    // "QToolButton { border: none; }" leaves: the arrows no longer stand over the tab text, and
    // the left one shows, disabled, at the start.
    const bool scrollButtonGround = true;
#else
    const bool scrollButtonGround = false;
#endif
    QTest::newRow("application-wide stylesheet")
        << QString() << false << scrollButtonGround << 4 << true;
    QTest::newRow("restored by the screen")
        << TavLooks::restoringSheet() << true << true << 10 << true;
    // Branch arrows go as soon as a sheet styles the branches at all.
    QTest::newRow("a sheet that styles branches")
        << QStringLiteral("QTreeView::branch { background: white; }") << false << scrollButtonGround
        << 4 << false;
}

// What the README says the application-wide stylesheet does to stock widgets, and that the
// restoring sheet it shows brings their looks back.
void tst_Looks::stockWidgets()
{
    QFETCH(QString, screenSheet);
    QFETCH(bool, checkedShows);
    QFETCH(bool, scrollButtonsHaveGround);
    QFETCH(int, horizontalBarHeight);
    QFETCH(bool, branchArrows);

    QWidget screen;
    screen.setStyleSheet(screenSheet);
    auto *layout = new QVBoxLayout(&screen);

    // A checked tool button against an unchecked one.
    auto *checked = new QToolButton;
    checked->setText(QStringLiteral("Tool"));
    checked->setCheckable(true);
    checked->setChecked(true);
    auto *unchecked = new QToolButton;
    unchecked->setText(QStringLiteral("Tool"));
    unchecked->setCheckable(true);
    layout->addWidget(checked);
    layout->addWidget(unchecked);

    // Tab bars that scroll, with text in their tabs and without: a scroll button that draws a
    // ground of its own looks the same over both.
    const auto tabBar = [layout](const QString &text) {
        auto *bar = new QTabBar;
        for (int i = 0; i < 8; ++i)
            bar->addTab(text);
        bar->setUsesScrollButtons(true);
        bar->setFixedWidth(200);
        bar->setCurrentIndex(3);
        layout->addWidget(bar);
        return bar;
    };
    QTabBar *withText = tabBar(QString(12, QChar(0x2588)));
    QTabBar *withoutText = tabBar(QString(12, QLatin1Char(' ')));

    auto *bar = new QScrollBar(Qt::Horizontal);
    layout->addWidget(bar);

    auto *tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    auto *item = new QTreeWidgetItem(tree, {QStringLiteral("Open")});
    new QTreeWidgetItem(item, {QStringLiteral("Child")});
    item->setExpanded(true);
    layout->addWidget(tree);

    const QImage image = drawn(&screen);
    const auto part = [&image, &screen](QWidget *widget, QRect area = QRect()) {
        if (area.isNull())
            area = widget->rect();
        return image.copy(QRect(widget->mapTo(&screen, area.topLeft()), area.size()));
    };
    QCOMPARE(part(checked) != part(unchecked), checkedShows);

    const auto buttons = withText->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 2);
    const QRect scroller = buttons.constFirst()->geometry() | buttons.constLast()->geometry();
    QCOMPARE(part(withText, scroller) == part(withoutText, scroller), scrollButtonsHaveGround);

    QCOMPARE(bar->sizeHint().height(), horizontalBarHeight);

    // The branch of the open item: left of its text, on its row.
    const QRect row = tree->visualItemRect(item);
    const QRect branch(0, row.top(), tree->indentation(), row.height());
    QCOMPARE(hasDarkPixels(part(tree->viewport(), branch), QRect(QPoint(0, 0), branch.size())),
             branchArrows);
}

int main(int argc, char *argv[])
{
    TavLooks::prepareProcess();
    QApplication app(argc, argv);
    tst_Looks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_looks.moc"
