#pragma once

// Running a script in the page a browser pane shows and waiting for its answer.
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

// The script's result, or a text saying the page did not answer in time.
inline QVariant evalJs(QWebEngineView &view, const QString &script, int timeoutMs = 15000)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    view.page()->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    if (!QTest::qWaitFor([&] { return result->has_value(); }, timeoutMs))
        return QStringLiteral("<no answer from the page>");
    return **result;
}
