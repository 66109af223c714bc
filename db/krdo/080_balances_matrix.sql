/* Accounting balances matrix: the date up to which each entity's routine journal entries
   were made; the matrix is refused for a later month. */
ALTER TABLE TABEMPRESA ADD TRAVA DATE;
