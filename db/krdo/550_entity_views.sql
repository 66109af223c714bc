/* A settlement's other fiscal documents name the commitment row, as VIEWLIQ does: the commitment's
   older key PKEMP is a number per DB, and the view shows no DB. */
EXECUTE PROCEDURE TMP_GARANTE_COLUNA('VIEWLIQ_DOCFISCAL', 'FK_DESPES', 'BIGINT');
COMMIT;
CREATE INDEX IX550_VIEWLIQ_DOCFISCAL_FK ON VIEWLIQ_DOCFISCAL (FK_DESPES, NUMSUB);
