/*
 * Builds the whole dump in memory, the field descriptions first and the row values after them, and
 * hands it to the file writer in one call once the XML is complete.
 */
#include "engine/table_dump.h"

#include "core/safe_file.h"
#include "engine/layouts/record_table.h"

#include <QXmlStreamWriter>

namespace zumar::engine {

bool salvaTabela(const layouts::RecordTable& tabela, const QString& caminho)
{
    QByteArray conteudo;
    QXmlStreamWriter xml(&conteudo);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("TABELA"));
    xml.writeAttribute(QStringLiteral("nome"), tabela.name());
    xml.writeStartElement(QStringLiteral("CAMPOS"));
    for (const layouts::Field& campo : tabela.fields()) {
        // The attributes written next still belong to this empty element, which takes them until
        // another element or an end tag is written.
        xml.writeEmptyElement(QStringLiteral("CAMPO"));
        xml.writeAttribute(QStringLiteral("nome"), campo.name);
        xml.writeAttribute(QStringLiteral("tipo"),
                           campo.kind == layouts::FieldKind::Integer ? QStringLiteral("inteiro") : QStringLiteral("texto"));
        xml.writeAttribute(QStringLiteral("tamanho"), QString::number(campo.size));
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("LINHAS"));
    for (int linha = 0; linha < tabela.rowCount(); ++linha) {
        xml.writeStartElement(QStringLiteral("LINHA"));
        for (int campo = 0; campo < static_cast<int>(tabela.fields().size()); ++campo)
            xml.writeTextElement(tabela.fields()[campo].name, tabela.value(linha, campo));
        xml.writeEndElement();
    }
    // Also closes LINHAS and TABELA, which are still open here.
    xml.writeEndDocument();
    // An XML error ends the chain before the disk is touched; true needs both steps to succeed.
    return !xml.hasError() && gravaArquivoSeguro(caminho, conteudo);
}

} // namespace zumar::engine
