insert into t_item (code, name) values ('1001', 'kept only with the rest');
insert into t_nowhere (code) values ('1002');
