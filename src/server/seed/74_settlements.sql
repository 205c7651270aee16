insert into zl_bit (bitid, name, kind) values (0, '应付冲款', '应付冲款');
insert into zl_bit (bitid, name, kind) values (1, '预付冲应付', '应付冲款');
insert into zl_bit (bitid, name, kind) values (0, '应收冲款', '应收冲款');
insert into zl_bit (bitid, name, kind) values (1, '预收冲应收', '应收冲款');
