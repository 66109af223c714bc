#include "engine/log/log_file.h"

#include "core/data/data_set.h"
#include "core/data/error.h"
#include "core/installation.h"
#include "core/safe_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>
#include <optional>
#include <vector>

namespace zumar::errorlog {

namespace {

// Header: magic, format version (u16), CRC-16 of the body (u16), body size (u32), little endian.
// Body: column count (u16); per column its name (u8 length + UTF-8), kind (u8) and size
// (u16); row count (u32); per row and column a marker (u8: 0 null, 1 text) and, for a text,
// its UTF-8 bytes (u16 length).
const QByteArray kMagic = QByteArrayLiteral("ZUMARLOG");
constexpr quint16 kVersao = 1;
constexpr qsizetype kTamanhoCabecalho = 8 + 2 + 2 + 4;
constexpr quint8 kTipoTexto = 1;
constexpr quint8 kNulo = 0;
constexpr quint8 kTexto = 1;
constexpr int kMaxColunas = 64;
constexpr int kMaxTamanho = 0xFFFF / 4;   // a text's UTF-8 bytes always fit its u16 length
constexpr qint64 kMaxArquivo = 256 * 1024 * 1024;   // far beyond any run's log

struct Coluna {
    QString nome;
    int tamanho = 0;
};

template <typename T>
void escreve(QByteArray& saida, T valor)
{
    char bytes[sizeof(T)];
    qToLittleEndian(valor, bytes);
    saida.append(bytes, sizeof(T));
}

void escreveBytes(QByteArray& saida, const QByteArray& bytes, int tamanhoDoComprimento)
{
    if (tamanhoDoComprimento == 1)
        escreve<quint8>(saida, static_cast<quint8>(bytes.size()));
    else
        escreve<quint16>(saida, static_cast<quint16>(bytes.size()));
    saida.append(bytes);
}

// Reads the body; any read past its end, or a value it cannot hold, means a damaged file.
class Leitor {
public:
    Leitor(QByteArrayView dados, const QString& caminho) : m_dados(dados), m_caminho(caminho) {}

    template <typename T>
    T numero()
    {
        exige(sizeof(T));
        const T valor = qFromLittleEndian<T>(m_dados.data() + m_pos);
        m_pos += sizeof(T);
        return valor;
    }

    QString texto(qsizetype comprimento)
    {
        exige(comprimento);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString texto = utf8(m_dados.sliced(m_pos, comprimento));
        if (utf8.hasError())
            danificado();
        m_pos += comprimento;
        return texto;
    }

    bool fim() const { return m_pos == m_dados.size(); }
    [[noreturn]] void danificado() const
    {
        throw Error(QStringLiteral("O arquivo de log %1 está danificado.").arg(m_caminho));
    }

private:
    void exige(qsizetype bytes) const
    {
        if (m_dados.size() - m_pos < bytes)
            danificado();
    }

    QByteArrayView m_dados;
    qsizetype m_pos = 0;
    QString m_caminho;
};

QByteArray corpoDoLog(const data::DataSet& log)
{
    QByteArray corpo;
    const auto& campos = log.fields();
    if (campos.empty() || campos.size() > kMaxColunas)
        throw Error(QStringLiteral("A tabela %1 não cabe no arquivo de log.").arg(log.name()));
    escreve<quint16>(corpo, static_cast<quint16>(campos.size()));
    for (const data::Field& campo : campos) {
        if (campo.type != data::FieldType::Text || campo.size < 1 || campo.size > kMaxTamanho
            || campo.name.isEmpty() || campo.name.toUtf8().size() > 0xFF)
            throw Error(QStringLiteral("O campo %1 não cabe no arquivo de log.").arg(campo.name));
        escreveBytes(corpo, campo.name.toUtf8(), 1);
        escreve<quint8>(corpo, kTipoTexto);
        escreve<quint16>(corpo, static_cast<quint16>(campo.size));
    }
    escreve<quint32>(corpo, static_cast<quint32>(log.recordCount()));
    for (int linha = 0; linha < log.recordCount(); ++linha) {
        for (int c = 0; c < static_cast<int>(campos.size()); ++c) {
            const QVariant valor = log.valueAt(linha, c);
            if (valor.isNull()) {
                escreve<quint8>(corpo, kNulo);
                continue;
            }
            escreve<quint8>(corpo, kTexto);
            escreveBytes(corpo, valor.toString().left(campos[c].size).toUtf8(), 2);
        }
    }
    return corpo;
}

std::vector<Coluna> leColunas(Leitor& leitor)
{
    const quint16 quantas = leitor.numero<quint16>();
    if (quantas < 1 || quantas > kMaxColunas)
        leitor.danificado();
    std::vector<Coluna> colunas;
    for (int c = 0; c < quantas; ++c) {
        Coluna coluna;
        coluna.nome = leitor.texto(leitor.numero<quint8>());
        const quint8 tipo = leitor.numero<quint8>();
        coluna.tamanho = leitor.numero<quint16>();
        if (coluna.nome.isEmpty() || tipo != kTipoTexto || coluna.tamanho < 1 || coluna.tamanho > kMaxTamanho)
            leitor.danificado();
        colunas.push_back(coluna);
    }
    return colunas;
}

// A run logs at most a few problems per record; more rows than this is no log of ours, and
// refusing them keeps a crafted file from costing far more memory than its bytes.
constexpr quint32 kMaxLinhas = 2'000'000;

// Walks the rows, handing each value to `valor` (column, text or nullopt for a null).
template <typename Valor>
void percorreLinhas(Leitor& leitor, const std::vector<Coluna>& colunas, Valor&& valor)
{
    const quint32 quantas = leitor.numero<quint32>();
    if (quantas > kMaxLinhas)
        leitor.danificado();
    for (quint32 l = 0; l < quantas; ++l) {
        for (std::size_t c = 0; c < colunas.size(); ++c) {
            const quint8 marca = leitor.numero<quint8>();
            if (marca == kNulo) {
                valor(c, std::optional<QString>());
                continue;
            }
            if (marca != kTexto)
                leitor.danificado();
            QString texto = leitor.texto(leitor.numero<quint16>());
            if (texto.size() > colunas[c].tamanho)
                leitor.danificado();
            valor(c, std::optional<QString>(std::move(texto)));
        }
    }
    if (!leitor.fim())
        leitor.danificado();
}

QByteArray leArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível abrir o arquivo de log %1: %2").arg(caminho, arquivo.errorString()));
    if (arquivo.size() > kMaxArquivo)
        throw Error(QStringLiteral("O arquivo de log %1 é grande demais para ser um log do ZUM/AR.").arg(caminho));
    return arquivo.readAll();
}

// The body of a file that carries our header, is complete and matches its checksum.
QByteArrayView corpoConferido(const QByteArray& dados, const QString& caminho)
{
    if (dados.size() < kTamanhoCabecalho || !dados.startsWith(kMagic))
        throw Error(QStringLiteral("O arquivo %1 não é um arquivo de log do ZUM/AR.").arg(caminho));
    const char* cabecalho = dados.constData() + kMagic.size();
    const quint16 versao = qFromLittleEndian<quint16>(cabecalho);
    if (versao != kVersao)
        throw Error(QStringLiteral("O arquivo de log %1 está no formato %2, que esta versão do ZUM/AR não lê.")
                        .arg(caminho).arg(versao));
    const quint16 soma = qFromLittleEndian<quint16>(cabecalho + 2);
    const quint32 tamanho = qFromLittleEndian<quint32>(cabecalho + 4);
    const QByteArrayView corpo = QByteArrayView(dados).sliced(kTamanhoCabecalho);
    if (corpo.size() < qsizetype(tamanho))
        throw Error(QStringLiteral("O arquivo de log %1 está incompleto.").arg(caminho));
    if (corpo.size() != qsizetype(tamanho) || qChecksum(corpo) != soma)
        throw Error(QStringLiteral("O arquivo de log %1 está danificado.").arg(caminho));
    return corpo;
}

bool mesmasColunas(const std::vector<Coluna>& colunas, const data::DataSet& destino)
{
    const auto& campos = destino.fields();
    if (colunas.size() != campos.size())
        return false;
    for (std::size_t c = 0; c < campos.size(); ++c)
        if (campos[c].type != data::FieldType::Text || campos[c].size != colunas[c].tamanho
            || campos[c].name.compare(colunas[c].nome, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace

QString getCaminhoLogXML()
{
    return programFolder() + QStringLiteral("LOG_ZUMAR.XML");
}

void gravaLog(const data::DataSet& log, const QString& caminho)
{
    const QByteArray corpo = corpoDoLog(log);
    QByteArray dados = kMagic;
    escreve<quint16>(dados, kVersao);
    escreve<quint16>(dados, qChecksum(corpo));
    escreve<quint32>(dados, static_cast<quint32>(corpo.size()));
    dados.append(corpo);

    QString erro;
    if (!gravaArquivoSeguro(caminho, dados, &erro))
        throw Error(erro);
}

// Two passes over the bytes: the whole file is checked before the data set is touched, and
// no second copy of the rows is held on the way.
void carregaLog(data::DataSet& destino, const QString& caminho)
{
    const QByteArray dados = leArquivo(caminho);
    const QByteArrayView corpo = corpoConferido(dados, caminho);
    Leitor conferencia(corpo, caminho);
    const std::vector<Coluna> colunas = leColunas(conferencia);
    percorreLinhas(conferencia, colunas, [](std::size_t, std::optional<QString>&&) {});
    if (!mesmasColunas(colunas, destino))
        throw Error(QStringLiteral("O arquivo de log %1 não tem as colunas do log de erros.").arg(caminho));

    destino.close();
    destino.createDataSet();
    Leitor leitor(corpo, caminho);
    leColunas(leitor);
    percorreLinhas(leitor, colunas, [&destino](std::size_t coluna, std::optional<QString>&& texto) {
        if (coluna == 0)
            destino.append();
        if (texto)
            destino.setValue(static_cast<int>(coluna), *texto);
        if (coluna == destino.fields().size() - 1)
            destino.post();
    });
    destino.mergeChangeLog();
    destino.first();
}

void armazenaLog(const data::DataSet& log)
{
    const QString caminho = getCaminhoLogXML();
    // Replaced in one step. A save that fails takes the previous log away, so that it is never
    // taken for this run's.
    if (log.active()) {
        try {
            gravaLog(log, caminho);
        } catch (const Error&) {
            QFile::remove(caminho);
            throw;
        }
        return;
    }
    QFile antigo(caminho);
    if (antigo.exists() && !antigo.remove())
        throw Error(QStringLiteral("Não foi possível apagar o arquivo de log %1: %2").arg(caminho, antigo.errorString()));
}

} // namespace zumar::errorlog
