#pragma once

// A web server on the loopback address for browser tests: "/pic.png" is a 5 x 4 blue
// picture, any other address a style sheet colouring #remote. Every request line it
// received is kept, so a test can tell what a page sent out.
#include <QBuffer>
#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackWebServer {
public:
    LoopbackWebServer()
    {
        QImage picture(5, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QBuffer png(&m_png);
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    bool listening() const { return m_server.isListening(); }
    QString url(const QString &path = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }
    // "GET /path?query HTTP/1.1" of every request, in the order they came.
    const QByteArrayList &requestLines() const { return m_requestLines; }

private:
    void answer(QTcpSocket *socket)
    {
        // Each connection gathers its own request until the header ends.
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        m_requestLines.append(request.left(request.indexOf("\r\n")));
        const bool picture = request.startsWith("GET /pic.png");
        const QByteArray body = picture ? m_png : QByteArray("#remote { color: rgb(4, 5, 6); }");
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + QByteArray(picture ? "image/png" : "text/css") +
                      "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                      body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_png;
    QByteArrayList m_requestLines;
};
