#include "engine/siap/xml_file.h"

#include "core/data/win1252.h"
#include "core/messages.h"
#include "core/safe_file.h"
#include "engine/layouts/record_table.h"

#include <QDir>
#include <algorithm>
#include <vector>

namespace zumar::siap {

namespace {

bool precisaEscape(char16_t c)
{
    return c == u'&' || c == u'<' || c == u'>' || (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r');
}

// A value in Windows-1252, the three markup characters escaped and the controls XML 1.0
// forbids dropped, straight onto the end of `saida`.
void acrescentaValor(QByteArray& saida, const QString& valor)
{
    for (const QChar caractere : valor) {
        const char16_t c = caractere.unicode();
        if (!precisaEscape(c))
            saida += toWin1252(c);
        else if (c == u'&')
            saida += "&amp;";
        else if (c == u'<')
            saida += "&lt;";
        else if (c == u'>')
            saida += "&gt;";
    }
}

// The two tags of one element, encoded once per file.
struct Tags {
    QByteArray abre;
    QByteArray fecha;
    explicit Tags(const QString& nome)
        : abre(toWin1252(u'<' + nome + u'>')), fecha(toWin1252(QStringLiteral("</") + nome + u'>') + "\r\n") {}
};

void acrescentaElemento(QByteArray& saida, const Tags& tags, const QString& valor)
{
    saida += tags.abre;
    acrescentaValor(saida, valor);
    saida += tags.fecha;
}

QByteArray elemento(const QString& nome, const QString& valor)
{
    QByteArray saida;
    acrescentaElemento(saida, Tags(nome), valor);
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
    m->bloco += m->abre;
    for (std::size_t campo = 0; campo < m->tags.size(); ++campo)
        acrescentaElemento(m->bloco, m->tags[campo], valores[campo]);
    m->bloco += m->fecha;
    if (m->bloco.size() >= kBloco)
        m->descarrega();
}

bool ArquivoXml::conclui()
{
    if (m->ok) {
        m->bloco += "</SIAP>\r\n";
        m->descarrega();
        m->ok = m->ok && m->arquivo.conclui();
    }
    if (m->ok)
        return true;
    mensagemOk(QStringLiteral("Ocorreu um erro ao gerar o arquivo XML para ") + m->registro + u'!' + u'\r'
                   + QStringLiteral("Erro: ") + m->arquivo.erro() + u'\r' + QStringLiteral("Arquivo será ignorado!"),
               MsgTipo::Aviso);
    return false;
}

QString nomeRegistro(const QString& arquivo)
{
    QString nome = arquivo;
    return nome.remove(QStringLiteral(".xml")).remove(QStringLiteral(".XML"));
}

bool gravaXML(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
              const Envelope& envelope)
{
    ArquivoXml xml(pasta, arquivo, tabela.fields(), envelope);
    std::vector<QString> valores(tabela.fields().size());
    for (int linha = 0; linha < tabela.rowCount(); ++linha) {
        for (std::size_t campo = 0; campo < valores.size(); ++campo)
            valores[campo] = tabela.value(linha, static_cast<int>(campo));
        xml.acrescenta(valores);
    }
    return xml.conclui();
}

} // namespace zumar::siap
