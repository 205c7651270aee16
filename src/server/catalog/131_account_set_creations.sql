-- A database whose account set is being made: written before the database is created and
-- removed with the catalog row's insert, in one transaction. A row left here names a
-- creation that was cut short; the next start drops its database.
create table work_db_creating (
  db_name varchar(100) not null primary key
);
