/* The changes of an allocation, a foreign key in the host and so indexed there: without it every
   allocation of the allocation and reduction files reads the whole change table, which makes
   those files grow with the square of the budget. */
CREATE INDEX IX450_DESALD_FK_DESDIS ON DESALD (FK_DESDIS);
