create table t_item (
  autoid @AUTOID@,
  code varchar(20) not null,
  name varchar(50) not null
);
