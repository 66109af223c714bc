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

bool precisaEscape(QChar c)
{
    return c == u'&' || c == u'<' || c == u'>' || (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r');
}

// Escapes the three markup characters and drops the controls XML 1.0 forbids.
QString textoXml(const QString& valor)
{
    if (std::none_of(valor.cbegin(), valor.cend(), precisaEscape))
        return valor;
    QString texto;
    texto.reserve(valor.size() + 16);
    for (QChar c : valor) {
        if (c == u'&')
            texto += QStringLiteral("&amp;");
        else if (c == u'<')
            texto += QStringLiteral("&lt;");
        else if (c == u'>')
            texto += QStringLiteral("&gt;");
        else if (!precisaEscape(c))
            texto += c;
    }
    return texto;
}

// The two tags of one element, encoded once per file.
struct Tags {
    QByteArray abre;
    QByteArray fecha;
    explicit Tags(const QString& nome)
        : abre(toWin1252(u'<' + nome + u'>')), fecha(toWin1252(QStringLiteral("</") + nome + u'>') + "\r\n") {}
};

void acrescenta(QByteArray& saida, const Tags& tags, const QString& valor)
{
    saida += tags.abre;
    saida += toWin1252(textoXml(valor));
    saida += tags.fecha;
}

QByteArray elemento(const QString& nome, const QString& valor)
{
    QByteArray saida;
    acrescenta(saida, Tags(nome), valor);
    return saida;
}

// Gathers the lines and hands them to the checked writer in large blocks.
class Escrita {
public:
    explicit Escrita(const QString& caminho) : m_arquivo(caminho) {}

    bool abre() { return m_arquivo.abre(); }

    bool grava(const QByteArray& bytes)
    {
        m_bloco += bytes;
        if (m_bloco.size() < kBloco)
            return true;
        return descarrega();
    }

    bool conclui() { return descarrega() && m_arquivo.conclui(); }

    const QString& erro() const { return m_arquivo.erro(); }

private:
    static constexpr qsizetype kBloco = 1 << 16;

    bool descarrega()
    {
        const bool ok = m_arquivo.grava(m_bloco);
        m_bloco.resize(0);
        return ok;
    }

    GravacaoSegura m_arquivo;
    QByteArray m_bloco;
};

bool gravaConteudo(Escrita& escrita, const QString& registro, const layouts::RecordTable& tabela,
                   const Envelope& envelope)
{
    QByteArray cabecalho = "<?xml version=\"1.0\" ?>\r\n<SIAP>\r\n";
    cabecalho += elemento(QStringLiteral("Codigo"), envelope.codigo);
    cabecalho += elemento(QStringLiteral("Exercicio"), envelope.exercicio);
    cabecalho += elemento(QStringLiteral("Mes"), envelope.mes);
    if (!escrita.grava(cabecalho))
        return false;

    const QByteArray abre = toWin1252(u'<' + registro + u'>') + "\r\n";
    const QByteArray fecha = toWin1252(QStringLiteral("</") + registro + u'>') + "\r\n";
    std::vector<Tags> tags;
    for (const auto& campo : tabela.fields())
        tags.emplace_back(campo.name);
    QByteArray linhas;
    for (int linha = 0; linha < tabela.rowCount(); ++linha) {
        linhas = abre;
        for (int campo = 0; campo < static_cast<int>(tags.size()); ++campo)
            acrescenta(linhas, tags[campo], tabela.value(linha, campo));
        linhas += fecha;
        if (!escrita.grava(linhas))
            return false;
    }
    return escrita.grava("</SIAP>\r\n") && escrita.conclui();
}

} // namespace

QString nomeRegistro(const QString& arquivo)
{
    QString nome = arquivo;
    return nome.remove(QStringLiteral(".xml")).remove(QStringLiteral(".XML"));
}

bool gravaXML(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
              const Envelope& envelope)
{
    const QString registro = nomeRegistro(arquivo);
    Escrita escrita(QDir(pasta).filePath(arquivo));
    if (escrita.abre() && gravaConteudo(escrita, registro, tabela, envelope))
        return true;
    mensagemOk(QStringLiteral("Ocorreu um erro ao gerar o arquivo XML para ") + registro + u'!' + u'\r'
                   + QStringLiteral("Erro: ") + escrita.erro() + u'\r' + QStringLiteral("Arquivo será ignorado!"),
               MsgTipo::Aviso);
    return false;
}

} // namespace zumar::siap
