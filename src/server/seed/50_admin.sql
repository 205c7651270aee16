-- The texts the lists show for a bit_en flag, as the editors' radio buttons say it.
insert into czl_bit_en (bit_en, bit_name) values (1, '使用');
insert into czl_bit_en (bit_en, bit_name) values (0, '停用');
