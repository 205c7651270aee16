insert into t_item (code, name) values ('1001', 'seeded; with a semicolon');
