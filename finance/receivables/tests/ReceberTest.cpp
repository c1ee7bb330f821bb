#include "finance/receivables/tests/ReceberTest.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/RotinasDataSet.h"
#include "platform/db/Fields.h"

namespace vorta {

ReceberTest::ReceberTest() {
  usuario = db.value("SELECT USER FROM DUAL").AsString();
  for (
      const std::string& sql : {
          std::string(
              "INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (1058, 1)"),
          std::string(
              "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, CODIGO_INDICE, "
              "TIPO_PESSOA) VALUES (1, 'FRIGORIFICO MODELO LTDA', '11.222.333/0001-81', 'MG', 1, 'J')"),
          std::string(
              "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$')"),
          std::string(
              "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, SEPARADOR_SUFIXO_PARCELA) VALUES (1, '-')"),
          std::string(
              "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
              "(200, 200, 'CASA DE CARNES BOM CORTE', 1)"),
          std::string(
              "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
              "(201, 201, 'ACOUGUE FECHADO', 0)"),
          std::string(
              "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
              "(230, 230, 'REPRESENTACOES SUL', 1)"),
          std::string(
              "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ID_ENTIDADE) VALUES "
              "(10, 'CASA DE CARNES BOM CORTE', '12.345.678/0001-95', 200)"),
          std::string(
              "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ID_ENTIDADE) VALUES "
              "(11, 'ACOUGUE FECHADO', '98.765.432/0001-10', 201)"),
          std::string(
              "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) "
              "VALUES (30, 'REPRESENTACOES SUL', 230)"),
          std::string(
              "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
              "VALUES (1, 'DUP', 'DUPLICATA')"),
          std::string(
              "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
              "(1, 'RECEITAS', 'R')"),
          std::string(
              "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
              "(2, 'DESPESAS', 'D')"),
          std::string(
              "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, "
              "TIPO_EMPENHO_FINANCEIRO) VALUES (3100, 'VENDA DE CARNES', 1, 1, 1)"),
          std::string(
              "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, "
              "TIPO_EMPENHO_FINANCEIRO) VALUES (3200, 'MATERIAL DE LIMPEZA', 2, 1, 1)"),
          std::string(
              "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_TITULO_RECEBER, "
              "ALTERAR_TITULO, PERMITE_EXCLUIR_INSTRUCOES) VALUES (1, '") +
              usuario + "', 1, 1, 1)",
      })
    db.exec(sql);
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
  F_PesquisaGlobal = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
}

void ReceberTest::TearDown() {
  F_Titulo_Receber_Novo = nullptr;
  FrameTest::TearDown();
}

void ReceberTest::InsereTitulo(int chave, double valor, const std::string& numero, int dias,
                               const std::vector<std::pair<std::string, std::string>>& colunas) {
  std::string nomes =
      "SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, "
      "SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO, "
      "DATA_VENCIMENTO_ORIGINAL, ORIGEM, MANUAL, CODIGO_INDICE, USUARIO_CRIACAO, NUMERO_TITULO_BANCO";
  std::string valores =
      ":C, :N, :V, 1, 1, 10, 1, 'DUP', 3100, TRUNC(SYSDATE), TRUNC(SYSDATE) + :D, TRUNC(SYSDATE) + :D, 'D', 1, 1, "
      "USER, '.'";
  for (const auto& [c, v] : colunas) {
    nomes += ", " + c;
    valores += ", " + v;
  }
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (" + nomes + ") VALUES (" + valores + ")",
      {{"C", Variant(chave)}, {"N", Variant(numero)}, {"V", Variant(valor)}, {"D", Variant(dias)}});
}

void ReceberTest::SaiSemGravar(TF_Titulo_Receber_Novo_Detalhe& d) {
  TQuery* t = d.MainTable;
  // The screen's own count of what leaving would ask about: the title's
  // changes and its observations'.
  if (t && t->CachedUpdates && d.DadosAlterados())
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  d.B_Sair->userClick();
}

void ReceberTest::NoTitulo(int chave,
                           const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& acao) {
  TListaTituloReceber lista;
  lista.Abre(Variant(0), Variant(chave), "S", "S", "S");
  ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    acao(d);
    if (d.Visible()) SaiSemGravar(d);
  });
  lista.Lista().B_Altera->userClick();
}

void ReceberTest::NovoTitulo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& acao) {
  TListaTituloReceber lista;
  lista.Abre(Variant(0), Variant(-1), "N", "N", "N");
  ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    acao(d);
    if (d.Visible()) SaiSemGravar(d);
  });
  lista.Lista().B_Novo->userClick();
}

}  // namespace vorta
