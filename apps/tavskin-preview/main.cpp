// SPDX-License-Identifier: LGPL-2.1-or-later
// tavskin-preview: plays the client. It links the library, creates its QApplication, applies the
// theme, renders a sample window whose widgets carry style names and reports what was composed.

#include <tavskin.h>

#include "stylesheetchecker.h"
#include "tavthemeengine_p.h"

#include <tavresource.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResource>
#include <QSaveFile>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

QStringList loadWarnings;
QStringList unresolvedWarnings;
// The library's own messages (only its code logs with a file name), one line each.
QStringList libraryMessages;
QtMessageHandler defaultHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("\"load [")))
        loadWarnings.append(text);
    else if (type == QtWarningMsg && text.startsWith(QLatin1String("some keys not assigned value")))
        unresolvedWarnings.append(text);
    if (context.file) {
        static const char *const types[] = {"debug", "warning", "critical", "fatal", "info"};
        libraryMessages.append(QStringLiteral("%1 %2:%3 %4: %5")
                                   .arg(QLatin1String(types[type]),
                                        QFileInfo(QString::fromUtf8(context.file)).fileName())
                                   .arg(context.line)
                                   .arg(QString::fromUtf8(context.function), text));
    }
    defaultHandler(type, context, text);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every file the library carries, one line each: path, how it is stored, stored and full size,
// and the SHA-256 of the stored and of the full bytes. Qt's own resources are left out.
QByteArray resourceManifest()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt's own: Qt GUI's resources, and Qt 5's gradient presets.
        if (!path.startsWith(QLatin1String(":/qt-project.org/"))
            && !path.startsWith(QLatin1String(":/qgradient/")))
            paths.append(path);
    }
    std::sort(paths.begin(), paths.end());
    QByteArray manifest;
    for (const QString &path : std::as_const(paths)) {
        const QResource resource(path);
        const QByteArray stored(reinterpret_cast<const char *>(resource.data()),
                                int(resource.size()));
        const QByteArray full = resource.uncompressedData();
        const char *storage = "other";
        switch (resource.compressionAlgorithm()) {
        case QResource::NoCompression:
            storage = "raw";
            break;
        case QResource::ZlibCompression:
            storage = "zlib";
            break;
        default:
            break;
        }
        manifest += path.toUtf8() + ' ' + storage + ' ' + QByteArray::number(stored.size()) + ' '
            + QByteArray::number(full.size()) + ' '
            + QCryptographicHash::hash(stored, QCryptographicHash::Sha256).toHex() + ' '
            + QCryptographicHash::hash(full, QCryptographicHash::Sha256).toHex() + '\n';
    }
    return manifest;
}

QWidget *styled(QWidget *widget, const char *styleName)
{
    widget->setProperty("PropertyStyle_Morvela", QString::fromLatin1(styleName));
    if (qobject_cast<QPushButton *>(widget) || qobject_cast<QLineEdit *>(widget)
        || qobject_cast<QComboBox *>(widget))
        widget->setMinimumHeight(36);
    widget->setToolTip(QString::fromLatin1(styleName));
    return widget;
}

// A dialog as the client builds one: each widget asks for a look of the catalogue by name.
QDialog *sampleWindow()
{
    auto *window = new QDialog;
    window->setWindowTitle(QStringLiteral("TavSkin preview"));
    styled(window, "QDialog_NormalWhiteBg");
    auto *layout = new QGridLayout(window);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);

    layout->addWidget(styled(new QLabel(QStringLiteral("QLabel_Title")), "QLabel_Title"), 0, 0);
    layout->addWidget(
        styled(new QLabel(QStringLiteral("QLabel_GrayColor14PxFont")), "QLabel_GrayColor14PxFont"),
        0, 1);
    auto *line = styled(new QLabel, "QLabel_SplitLine");
    line->setFixedHeight(1);
    layout->addWidget(line, 1, 0, 1, 2);

    layout->addWidget(styled(new QPushButton(QStringLiteral("QPushButton_NormalGreenBg")),
                             "QPushButton_NormalGreenBg"),
                      2, 0);
    auto *disabled
        = styled(new QPushButton(QStringLiteral("disabled")), "QPushButton_NormalGreenBg");
    disabled->setEnabled(false);
    layout->addWidget(disabled, 2, 1);
    layout->addWidget(styled(new QPushButton(QStringLiteral("QPushButton_NormalWhiteBg")),
                             "QPushButton_NormalWhiteBg"),
                      3, 0);
    layout->addWidget(styled(new QPushButton(QStringLiteral("QPushButton_WhiteBgRedBorder")),
                             "QPushButton_WhiteBgRedBorder"),
                      3, 1);

    auto *imGreen = new QPushButton(QStringLiteral("IM_GreenBgWhiteText_Button"));
    imGreen->setMinimumHeight(36);
    imGreen->setProperty("class", QStringLiteral("IM_GreenBgWhiteText_Button"));
    layout->addWidget(imGreen, 4, 0);
    auto *imWhite = new QPushButton(QStringLiteral("IM_WhiteBgBlackText_Button"));
    imWhite->setMinimumHeight(36);
    imWhite->setProperty("class", QStringLiteral("IM_WhiteBgBlackText_Button"));
    layout->addWidget(imWhite, 4, 1);

    auto *input = new QLineEdit(QStringLiteral("QLineEdit_Input_6.0"));
    layout->addWidget(styled(input, "QLineEdit_Input_6.0"), 5, 0);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("IM_GrayBgQComboBox"), QStringLiteral("second")});
    layout->addWidget(styled(combo, "IM_GrayBgQComboBox"), 5, 1);

    auto *check = new QCheckBox(QStringLiteral("QCheckBox_IMNormal"));
    check->setChecked(true);
    layout->addWidget(styled(check, "QCheckBox_IMNormal"), 6, 0);
    auto *radio = new QRadioButton(QStringLiteral("QCheckBox_IMNormal (radio)"));
    radio->setChecked(true);
    layout->addWidget(styled(radio, "QCheckBox_IMNormal"), 6, 1);

    auto *panel = new QWidget;
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setMinimumHeight(40);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(new QLabel(QStringLiteral("QWidget_GrayBgInput")));
    layout->addWidget(styled(panel, "QWidget_GrayBgInput"), 7, 0, 1, 2);
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless unless there is a display to show the window on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The library's qt.conf points Qt's paths at the application's directory, where the client
    // installs its plugins; this build tree has none there, so it names Qt's own.
    QCoreApplication::addLibraryPath(QStringLiteral(TAV_QT_PLUGIN_DIR));

    defaultHandler = qInstallMessageHandler(recordMessage);
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Applies the built-in theme and renders a sample window."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringList {QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Where to write the rendered window (PNG)."),
                                    QStringLiteral("file"), QStringLiteral("tavskin-preview.png"));
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Also show the window until it is closed."));
    const QCommandLineOption firstCall(
        QStringLiteral("first-call-only"),
        QStringLiteral("Only time the process's first applyTheme, and print it."));
    const QCommandLineOption sheetOutput(
        QStringLiteral("write-stylesheet"),
        QStringLiteral("Also write the installed stylesheet to <file> (UTF-8)."),
        QStringLiteral("file"));
    const QCommandLineOption messagesOutput(
        QStringLiteral("write-messages"),
        QStringLiteral("Also write the library's messages to <file>: type, file, line, "
                       "function and text of each, from applyTheme and TavResource()."),
        QStringLiteral("file"));
    const QCommandLineOption resourcesOutput(
        QStringLiteral("write-resources"),
        QStringLiteral("Also write the list of carried files to <file>: path, storage, sizes "
                       "and SHA-256 of each."),
        QStringLiteral("file"));
    parser.addOption(output);
    parser.addOption(show);
    parser.addOption(firstCall);
    parser.addOption(sheetOutput);
    parser.addOption(messagesOutput);
    parser.addOption(resourcesOutput);
    parser.process(app);

    QElapsedTimer timer;
    timer.start();
    if (!TavSkin::instance()->applyTheme(QStringLiteral("default"), false)) {
        std::fprintf(stderr, "applyTheme failed\n");
        return 1;
    }
    if (parser.isSet(firstCall)) {
        std::printf("first applyTheme: %.3f ms\n", timer.nsecsElapsed() / 1e6);
        return 0;
    }
    const QString installed = app.styleSheet();
    if (parser.isSet(sheetOutput) && !writeFile(parser.value(sheetOutput), installed.toUtf8()))
        return 1;
    if (parser.isSet(messagesOutput)) {
        // The older interface's messages too: it reads the theme with a loader of its own.
        const QString legacy = TavResource().globalQss();
        if (legacy != installed)
            libraryMessages.append(QStringLiteral("TavResource().globalQss() differs"));
        if (!writeFile(parser.value(messagesOutput),
                       libraryMessages.join(QLatin1Char('\n')).toUtf8() + '\n'))
            return 1;
    }
    if (parser.isSet(resourcesOutput)
        && !writeFile(parser.value(resourcesOutput), resourceManifest()))
        return 1;

    // What the four sources held, to tell replaced references from missing ones. Read as the
    // engine reads them; what it says about them the library has said already.
    const QStringList composed = TavTheme::composedStyleSheetPaths();
    int filesLoaded = 0;
    QString sources;
    for (const QString &path : composed) {
        QString text;
        if (TavTheme::readSheet(path, &text, nullptr)) {
            ++filesLoaded;
            sources += text;
        }
    }
    const QStringList references
        = TavTheme::collectReferences(*TavTheme::newReferencePattern(), sources, true);
    QStringList replaced;
    QStringList missing;
    for (const QString &match : std::as_const(references))
        (installed.contains(match) ? missing : replaced).append(match);

    QTextStream out(stdout);
    out << "composed files loaded: " << filesLoaded << " of " << composed.size() << '\n';
    for (const QString &warning : std::as_const(loadWarnings))
        out << "  not loaded: " << warning << '\n';
    out << "installed stylesheet: " << installed.toUtf8().size() << " bytes, "
        << installed.count(QLatin1Char('\n'))
        << " lines, byte-order marks inside: " << installed.count(QChar(0xFEFF)) << '\n';
    out << "references replaced: " << replaced.size() << (replaced.isEmpty() ? "" : " (")
        << replaced.join(QStringLiteral(", ")) << (replaced.isEmpty() ? "" : ")") << '\n';
    out << "references missing: " << missing.size() << (missing.isEmpty() ? "" : " (")
        << missing.join(QStringLiteral(", ")) << (missing.isEmpty() ? "" : ")") << '\n';

    // Every stylesheet the library carries, as Qt's parser reads it: the composed ones as the
    // engine installed them, the templates with their placeholders filled as a client fills them.
    QStringList carried;
    QDirIterator sheets(QStringLiteral(":/"), {QStringLiteral("*.qss")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (sheets.hasNext()) {
        const QString path = sheets.next();
        if (path.startsWith(QLatin1String(":/qss/")) || path.startsWith(QLatin1String(":/im/qss/")))
            carried.append(path);
    }
    std::sort(carried.begin(), carried.end());
    const StyleSheetChecker checker;
    const auto clean = [&checker](const QString &path, const QString &text) {
        const QVector<StyleSheetFinding> findings = checker.check(path, text);
        return std::none_of(findings.cbegin(), findings.cend(), [](const StyleSheetFinding &f) {
            return f.severity == StyleSheetFinding::Error;
        });
    };
    const bool installedClean = clean(QStringLiteral("installed stylesheet"), installed);
    QStringList rejected;
    for (const QString &path : std::as_const(carried)) {
        QString text;
        if (composed.contains(path)
                ? !installedClean
                : !TavTheme::readSheet(path, &text, nullptr) || !clean(path, text))
            rejected.append(path);
    }
    out << "stylesheets carried: " << carried.size()
        << " of 76, parsed cleanly by Qt: " << carried.size() - rejected.size() << '\n';
    for (const QString &path : std::as_const(rejected))
        out << "  not clean: " << path << " (tavqss-check " << path << " tells why)\n";
    out.flush();

    QScopedPointer<QDialog> window(sampleWindow());
    window->resize(640, 480);
    window->show();
    app.processEvents();
    const QString file = parser.value(output);
    if (!window->grab().save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    out << "rendered: " << file << '\n';
    out.flush();
    return parser.isSet(show) ? app.exec() : 0;
}
