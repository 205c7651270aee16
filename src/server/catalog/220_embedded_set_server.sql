-- Sets kept in files by the embedded engine were listed without a server; they are on
-- this machine, as sets listed from now on say.
update work_db_sys set db_server = '本机' where db_server is null or db_server = '';
