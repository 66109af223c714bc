/* Runs last: the build-time helpers of 004_build_helpers.sql are not part of the database. */
DROP PROCEDURE TMP_GARANTE_CHAVE;
DROP PROCEDURE TMP_GARANTE_COLUNA;
