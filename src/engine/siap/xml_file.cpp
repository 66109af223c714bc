#include "engine/siap/xml_file.h"

#include "core/data/win1252.h"
#include "core/safe_file.h"
#include "engine/layouts/record_table.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zumar::siap {

namespace {

bool precisaEscape(char16_t c)
{
    return c == u'&' || c == u'<' || c == u'>' || (c < 0x20 && c != u'\t');
}

// The code page has no character in U+0080 to U+009F; its decoder gives five of them for the
// bytes it leaves undefined, and those bytes must not reach a package: they become '?'.
char byteDoPacote(char16_t c)
{
    return c >= 0x80 && c <= 0x9F ? '?' : toWin1252(c);
}

// "&amp;" is the longest a character becomes.
constexpr qsizetype kMaiorEscape = 5;

char* copia(char* destino, const QByteArray& bytes)
{
    std::memcpy(destino, bytes.constData(), bytes.size());
    return destino + bytes.size();
}

// A value in Windows-1252, the three markup characters escaped, each line break (CR, LF or
// CRLF) one blank so that no line of the file holds a bare one, and the other controls XML 1.0
// forbids dropped, written at `destino` (room for kMaiorEscape bytes a character); answers the
// end of what it wrote. Raw writes: QByteArray's append costs more than the character.
char* escreveValor(char* destino, const QString& valor)
{
    const QChar* const fim = valor.constEnd();
    for (const QChar* p = valor.constBegin(); p != fim; ++p) {
        const char16_t c = p->unicode();
        if (!precisaEscape(c))
            *destino++ = byteDoPacote(c);
        else if (c == u'\r' || c == u'\n') {
            *destino++ = ' ';
            if (c == u'\r' && p + 1 != fim && p[1] == u'\n')
                ++p;
        } else if (c == u'&')
            destino = std::copy_n("&amp;", 5, destino);
        else if (c == u'<')
            destino = std::copy_n("&lt;", 4, destino);
        else if (c == u'>')
            destino = std::copy_n("&gt;", 4, destino);
    }
    return destino;
}

// The two tags of one element, encoded once per file.
struct Tags {
    QByteArray abre;
    QByteArray fecha;
    explicit Tags(const QString& nome)
        : abre(toWin1252(u'<' + nome + u'>')), fecha(toWin1252(QStringLiteral("</") + nome + u'>') + "\r\n") {}
};

char* escreveElemento(char* destino, const Tags& tags, const QString& valor)
{
    return copia(escreveValor(copia(destino, tags.abre), valor), tags.fecha);
}

// Room at the end of `saida` for `maximo` bytes; `escreve` answers where it stopped.
template <typename Escrita>
void acrescentaAte(QByteArray& saida, qsizetype maximo, Escrita escreve)
{
    const qsizetype inicio = saida.size();
    saida.resize(inicio + maximo);
    char* fim = escreve(saida.data() + inicio);
    saida.resize(fim - saida.constData());
}

qsizetype maximoElemento(const Tags& tags, const QString& valor)
{
    return tags.abre.size() + valor.size() * kMaiorEscape + tags.fecha.size();
}

QByteArray elemento(const QString& nome, const QString& valor)
{
    QByteArray saida;
    const Tags tags(nome);
    acrescentaAte(saida, maximoElemento(tags, valor),
                  [&](char* destino) { return escreveElemento(destino, tags, valor); });
    return saida;
}

constexpr qsizetype kBloco = 1 << 16;

} // namespace

// The lines gather in a buffer handed to the checked writer in large blocks.
struct ArquivoXml::Estado {
    QString registro;
    GravacaoSegura arquivo;
    QByteArray bloco;
    QByteArray abre;
    QByteArray fecha;
    std::vector<Tags> tags;
    bool ok = false;

    Estado(const QString& caminho, const QString& nome) : registro(nome), arquivo(caminho) {}

    void descarrega()
    {
        ok = ok && arquivo.grava(bloco);
        bloco.resize(0);
    }
};

ArquivoXml::ArquivoXml(const QString& pasta, const QString& arquivo, const std::vector<layouts::Field>& campos,
                       const Envelope& envelope)
    : m(std::make_unique<Estado>(QDir(pasta).filePath(arquivo), nomeRegistro(arquivo)))
{
    m->ok = m->arquivo.abre();
    m->bloco.reserve(kBloco + 4096);
    m->bloco = "<?xml version=\"1.0\" ?>\r\n<SIAP>\r\n";
    m->bloco += elemento(QStringLiteral("Codigo"), envelope.codigo);
    m->bloco += elemento(QStringLiteral("Exercicio"), envelope.exercicio);
    m->bloco += elemento(QStringLiteral("Mes"), envelope.mes);
    m->abre = toWin1252(u'<' + m->registro + u'>') + "\r\n";
    m->fecha = toWin1252(QStringLiteral("</") + m->registro + u'>') + "\r\n";
    for (const layouts::Field& campo : campos)
        m->tags.emplace_back(campo.name);
}

ArquivoXml::~ArquivoXml() = default;

void ArquivoXml::acrescenta(const std::vector<QString>& valores)
{
    if (!m->ok)
        return;
    qsizetype maximo = m->abre.size() + m->fecha.size();
    for (std::size_t campo = 0; campo < m->tags.size(); ++campo)
        maximo += maximoElemento(m->tags[campo], valores[campo]);
    acrescentaAte(m->bloco, maximo, [&](char* destino) {
        destino = copia(destino, m->abre);
        for (std::size_t campo = 0; campo < m->tags.size(); ++campo)
            destino = escreveElemento(destino, m->tags[campo], valores[campo]);
        return copia(destino, m->fecha);
    });
    if (m->bloco.size() >= kBloco)
        m->descarrega();
}

bool ArquivoXml::conclui(QString* motivo)
{
    if (m->ok) {
        m->bloco += "</SIAP>\r\n";
        m->descarrega();
        m->ok = m->ok && m->arquivo.conclui();
    }
    if (!m->ok && motivo)
        *motivo = m->arquivo.motivo();
    return m->ok;
}

QString nomeRegistro(const QString& arquivo)
{
    QString nome = arquivo;
    return nome.remove(QStringLiteral(".xml")).remove(QStringLiteral(".XML"));
}

bool gravaXML(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
              const Envelope& envelope, QString* motivo)
{
    ArquivoXml xml(pasta, arquivo, tabela.fields(), envelope);
    std::vector<QString> valores(tabela.fields().size());
    for (int linha = 0; linha < tabela.rowCount(); ++linha) {
        for (std::size_t campo = 0; campo < valores.size(); ++campo)
            valores[campo] = tabela.value(linha, static_cast<int>(campo));
        xml.acrescenta(valores);
    }
    return xml.conclui(motivo);
}

} // namespace zumar::siap
