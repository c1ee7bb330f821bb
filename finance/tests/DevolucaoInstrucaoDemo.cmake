# The demo as a return's instructions need it: built with the return screen
# opened and left, then, with SEGUNDO_TITULO, the returned order's second
# instalment (title 80007, "2-2", 1500), open beside the first, and the
# flow's own statements given after; the flow then runs its script with
# host_flow_run(ON_SAME_DB ...).
function(devolucao_instrucao_demo)
  cmake_parse_arguments(A "SEGUNDO_TITULO" "" "" ${ARGN})
  file(WRITE "${DB}.abre.script" "click Sair\n")
  host_flow_run(EXPORT executa_devolucao_mercadoria SCRIPT "${DB}.abre.script")
  file(REMOVE "${DB}.abre.script")
  set(segundo)
  if(A_SEGUNDO_TITULO)
    string(CONCAT titulo
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, "
      "CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA, DATA_EMISSAO, "
      "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_ICMSST_ANTECIPADO, ID_ESPECIE_COBRANCA, "
      "TITULO_ADIANTAMENTO, SITUACAO, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
      "SEQUENCIAL_ESPECIE_TITULO, MANUAL, DATA_CRIACAO, USUARIO_CRIACAO) "
      "SELECT 80007, CODIGO_EMPENHO, CODIGO_ESPECIE, ORIGEM, CODIGO_EMPRESA, CODIGO_CLIENTE, '2-2', 2, "
      "DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, 1500, VALOR_ICMSST_ANTECIPADO, "
      "ID_ESPECIE_COBRANCA, TITULO_ADIANTAMENTO, SITUACAO, CODIGO_EMPRESA_LOCAL, CODIGO_INDICE, "
      "NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, MANUAL, DATA_CRIACAO, USUARIO_CRIACAO "
      "FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")
    set(segundo "${titulo}"
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (80007, 7, 2)")
  endif()
  host_flow_sql_row(${segundo} ${A_UNPARSED_ARGUMENTS})
endfunction()

# Prints title 80001's boleto from the receivable titles of company 2, with
# the rebate its instructions grant; the boleto's PDF lands under `spool`,
# and the console (the titles' list shown after the print) in `console`.
macro(devolucao_instrucao_boleto)
  set(spool "${DB}.dados")
  file(REMOVE_RECURSE "${spool}")
  set(ENV{XDG_DATA_HOME} "${spool}")
  set(ENV{VORTA_CHAVE_CRIPTOGRAFA} "chave-da-planta")
  set(COMPANY 2)
  file(WRITE "${DB}.boleto.script" [=[
select Empresa "(02) Frigorífico Modelo Ltda - Filial Goiânia"
select Campo Chave
select Operador =
type Pesquisa 80001
click Pesquisar
tick cxGrid1 1 Gerar
click Boleto
answer yes
type Justificativa "abatimento"
click Visualiza
answer ok
answer ok
show
click Sair
]=])
  host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber SCRIPT "${DB}.boleto.script")
  file(REMOVE "${DB}.boleto.script")
endmacro()
