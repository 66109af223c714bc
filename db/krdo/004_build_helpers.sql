/* Build-time helpers of the scripts that follow: many tables are shared by several files of
   the package, so each script adds a table's columns one by one and only those no earlier
   script has created. The last script drops both helpers: the database keeps none of them. */
SET TERM ^ ;

/* Creates the table with this column, or adds the column to it; a view is left as it is. */
CREATE PROCEDURE TMP_GARANTE_COLUNA (TABELA VARCHAR(31), COLUNA VARCHAR(31), TIPO VARCHAR(100)) AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :TABELA)) THEN
        EXECUTE STATEMENT 'CREATE TABLE ' || TABELA || ' (' || COLUNA || ' ' || TIPO || ')';
    ELSE IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :TABELA AND RDB$VIEW_BLR IS NOT NULL)
             AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                             WHERE RDB$RELATION_NAME = :TABELA AND RDB$FIELD_NAME = :COLUNA)) THEN
        EXECUTE STATEMENT 'ALTER TABLE ' || TABELA || ' ADD ' || COLUNA || ' ' || TIPO;
END^

/* A PK_ key without a value, or with a temporary negative one, gets the next value of its generator. */
CREATE PROCEDURE TMP_GARANTE_CHAVE (TABELA VARCHAR(31), COLUNA VARCHAR(31)) AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_' || :TABELA)) THEN
        EXECUTE STATEMENT 'CREATE GENERATOR GEN_' || TABELA;
    IF (NOT EXISTS (SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :TABELA || '_BI')) THEN
        EXECUTE STATEMENT 'CREATE TRIGGER ' || TABELA || '_BI FOR ' || TABELA || ' BEFORE INSERT AS BEGIN '
            || 'IF (NEW.' || COLUNA || ' IS NULL OR NEW.' || COLUNA || ' < 0) THEN '
            || 'NEW.' || COLUNA || ' = GEN_ID(GEN_' || TABELA || ', 1); END';
END^

SET TERM ; ^
