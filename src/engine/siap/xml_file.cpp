#include "engine/siap/xml_file.h"

#include "core/data/win1252.h"
#include "core/messages.h"
#include "engine/layouts/record_table.h"

#include <QDir>
#include <QSaveFile>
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

class Escrita {
public:
    explicit Escrita(const QString& caminho) : m_arquivo(caminho) {}

    bool abre()
    {
        if (m_arquivo.open(QIODevice::WriteOnly))
            return true;
        m_erro = QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                     .arg(QDir::toNativeSeparators(m_arquivo.fileName()), m_arquivo.errorString());
        return false;
    }

    bool grava(const QByteArray& bytes)
    {
        if (m_arquivo.write(bytes) == bytes.size())
            return true;
        erroDeGravacao();
        return false;
    }

    bool conclui()
    {
        if (m_arquivo.commit())
            return true;
        erroDeGravacao();
        return false;
    }

    const QString& erro() const { return m_erro; }

private:
    void erroDeGravacao()
    {
        m_erro = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                     .arg(QDir::toNativeSeparators(m_arquivo.fileName()), m_arquivo.errorString());
    }

    QSaveFile m_arquivo;   // discards its temporary file unless committed
    QString m_erro;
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
