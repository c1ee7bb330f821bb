# An import that stops at its third item writes nothing and keeps nothing
# it proposed: the next press of "&Importar" stores the note once, with
# every item of the document, its instalments, its one freight distribution
# and what the import learns, as if the first had not run.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The plant keeps the gloves in a warehouse of their own, and books the
# category's documents as freight: the save proposes their distribution.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${abre}")
host_flow_sql("INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, NOME) VALUES (902, 1, 'Almoxarifado de EPI', 'Almoxarifado de EPI')")
host_flow_sql("UPDATE VORTA_MAT.ESTOQUE SET CODIGO_ALMOXARIFADO = 902 WHERE CODIGO_MATERIAL = 905 AND CODIGO_ALMOXARIFADO = 901")
host_flow_sql("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The first press did not stop at the gloves, or told more than why"
  "> click Importar\n<< information: ATENÇÃO: O almoxarifado 901 não está permitido para o material/produto 905![^\n]*\n[^\n]*\n   answers: ok\n> answer ok\n> cell ")
host_flow_expect_seen("The second press was not reported saved"
  "> click Importar\n<< box \"Informação\": Documento 12345 - Dados Importados com sucesso\\.")

string(CONCAT query
  "SELECT N.NOTA_ENTRADA, N.SITUACAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, I.CODIGO_MATERIAL MATERIAL, "
  "I.CODIGO_ALMOXARIFADO ALMOX, I.VALOR_TOTAL ITEM "
  "FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA I "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 903 "
  "ORDER BY I.CODIGO_MATERIAL")
host_flow_expect_rows("The note and its items" "${query}" [=[
NOTA_ENTRADA | SITUACAO | TOTAL_PRODUTOS | VALOR_TOTAL | MATERIAL | ALMOX | ITEM
-------------+----------+----------------+-------------+----------+-------+-----
       12345 | F        |           3698 |        3698 |      903 |   901 | 1850
       12345 | F        |           3698 |        3698 |      904 |   901 | 1158
       12345 | F        |           3698 |        3698 |      905 |   902 |  690
(3 rows)
]=])
# Nothing of the first press is left: no item, payable, distribution or
# learnt code without the one note, and each once.
string(CONCAT query
  "SELECT (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I WHERE NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA)) ITENS_SOLTOS, "
  "(SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.CODIGO_FORNECEDOR = 903) TITULOS, "
  "(SELECT COUNT(*) FROM VORTA_MAT.MATERIAL_FORNECEDOR M WHERE M.CODIGO_FORNECEDOR = 903 AND M.CODIGO_MATERIAL = 905) LUVAS, "
  "(SELECT SUM(O.VALOR) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 903) DISTRIBUIDO "
  "FROM DUAL")
host_flow_expect_rows("What the first press left" "${query}" [=[
ITENS_SOLTOS | TITULOS | LUVAS | DISTRIBUIDO
-------------+---------+-------+------------
           0 |       2 |     1 |        3698
(1 row)
]=])
