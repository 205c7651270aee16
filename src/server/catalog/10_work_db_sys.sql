create table work_db_sys (
  id @AUTOID@,
  zt_name varchar(20) not null unique,
  db_name varchar(100) not null,
  db_server varchar(20),
  db_createdate @DATETIME@ default @NOW@,
  db_current integer not null default 0
);
