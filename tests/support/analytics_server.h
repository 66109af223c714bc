#pragma once

#include "telemetry/pairs.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace zumar::test {

using telemetry::Pares;

// The analytics service on a loopback port: every request's query and headers, answered as told.
enum class Resposta { Ok, Erro500, Reinicia, Silencio };

struct Pedido {
    Pares consulta;       // decoded, in the order sent
    QByteArray bruta;     // the request line's query as sent
    QList<QByteArray> cabecalhos;   // names, lower case, in the order received
    QByteArray cabecalho(const QByteArray& nome) const { return valores.value(nome); }
    QHash<QByteArray, QByteArray> valores;
};

class ServidorColeta : public QObject {
public:
    explicit ServidorColeta(Resposta resposta = Resposta::Ok) : m_resposta(resposta)
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_servidor.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { le(s); });
        });
    }

    QString endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_servidor.serverPort()); }
    const QList<Pedido>& pedidos() const { return m_pedidos; }
    bool espera(int quantos) { return QTest::qWaitFor([&] { return m_pedidos.size() >= quantos; }, 5000); }
    // Waits for the event hit `marca`, issued after the hits a test counts. Hits leave from a
    // pool of threads, so a test first waits for the hits it expects (esperaPaginas) and the
    // mark then gives any extra hit the time to arrive.
    bool esperaMarca(const QString& marca)
    {
        return QTest::qWaitFor([&] { return contaHits(u"en"_qs, marca) > 0; }, 5000);
    }
    bool esperaPaginas(const QString& classe, int quantas)
    {
        return QTest::qWaitFor([&] { return paginas(classe) >= quantas; }, 5000);
    }
    // Page views reported by the forms of class `classe`.
    int paginas(const QString& classe) const { return contaHits(u"dl"_qs, classe); }
    int contaHits(const QString& nome, const QString& valor) const
    {
        int n = 0;
        for (const Pedido& p : m_pedidos)
            n += telemetry::valorDe(p.consulta, nome) == valor;
        return n;
    }

private:
    void le(QTcpSocket* s)
    {
        QByteArray& buffer = m_buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> linhas = buffer.left(buffer.indexOf("\r\n\r\n")).split('\n');
        Pedido p;
        const QByteArray alvo = linhas.front().split(' ').value(1);
        p.bruta = alvo.mid(alvo.indexOf('?') + 1);
        for (const QByteArray& par : p.bruta.split('&')) {
            const int igual = par.indexOf('=');
            p.consulta.append({QUrl::fromPercentEncoding(par.left(igual)), QUrl::fromPercentEncoding(par.mid(igual + 1))});
        }
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const QByteArray linha = linhas[i].trimmed();
            const QByteArray nome = linha.left(linha.indexOf(':')).toLower();
            p.cabecalhos << nome;
            p.valores.insert(nome, linha.mid(linha.indexOf(':') + 1).trimmed());
        }
        m_pedidos << p;
        switch (m_resposta) {
        case Resposta::Ok: s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"); break;
        case Resposta::Erro500: s->write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n"); break;
        case Resposta::Reinicia: s->abort(); break;
        case Resposta::Silencio: break;
        }
    }

    Resposta m_resposta;
    QTcpServer m_servidor;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Pedido> m_pedidos;
};


} // namespace zumar::test
