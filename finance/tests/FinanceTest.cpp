/*
 * Prepares the database and drives the payable title's detail for the finance tests. The
 * constructor stores one small consistent set of master rows, and the insert helpers then write
 * titles and costs straight to the tables with those same keys (company 1, supplier 50, species 1,
 * cost object 10), so changing a key here means changing it there too. The helpers that open the
 * detail register a modal handler first, run the test's action inside it, and leave without saving
 * if the form is still open.
 */
#include "finance/tests/FinanceTest.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/RotinasDataSet.h"
#include "platform/db/Fields.h"

namespace vorta {

// Supplier 50 points to entity 150, which is inserted before it; keep rows that others refer to
// ahead of them.
FinanceTest::FinanceTest() {
  // The species permission and the employee row are tied to the connected database user, the same
  // one that USER gives as the creator in InsereTitulo.
  const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
  for (
      const std::string& sql : {
          std::string(
              "INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (1058, 1)"),
          std::string(
              "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, CODIGO_INDICE, "
              "TIPO_PESSOA) VALUES (1, 'FRIGORIFICO MODELO LTDA', '11.222.333/0001-81', 'MG', 1, 'J')"),
          std::string(
              "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$')"),
          std::string("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)"),
          std::string(
              "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, UF) "
              "VALUES (150, 150, 'FRIGORIFICO BOI GORDO', '44.555.666/0001-99', 'SP')"),
          std::string(
              "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
              "UF, SITUACAO, TIPO_PESSOA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, "
              "CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, TIPO_CHAVE, CHAVE_PIX) VALUES "
              "(50, 150, 'FRIGORIFICO BOI GORDO', '11.444.777/0001-61', 'SP', 'A', 'J', 341, "
              "'0012', '3', '00345', 'X', '02', 'financeiro@boigordo.com.br')"),
          std::string(
              "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
              "DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA')"),
          std::string(
              "INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (1, '") +
              usuario + "')",
          std::string("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
                      "PERMITE_EXCLUIR_DISTRIB_FIN, PERMITE_EXCLUIR_OCORRENCIA) VALUES (1, '") +
              usuario + "', 1, 1)",
          std::string("INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
                      "(4100, 'MATERIAL DE EXPEDIENTE', 1)"),
          std::string("INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
                      "(4200, 'FRETES', 1)"),
          std::string("INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) "
                      "VALUES (10, 'ADMINISTRACAO', 1)"),
          std::string("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                      "REMESSA_PAGAMENTO_ELETRONICO) VALUES (237, 'BRADESCO', 'CNAB 240', 1)"),
          std::string("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                      "REMESSA_PAGAMENTO_ELETRONICO) VALUES (341, 'ITAU', 'CNAB 240', 1)"),
          std::string("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                      "REMESSA_PAGAMENTO_ELETRONICO) VALUES (1, 'BANCO DO BRASIL', 'CNAB 240', 1)"),
          std::string("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                      "REMESSA_PAGAMENTO_ELETRONICO) VALUES (33, 'SANTANDER', 'CNAB 240', 1)"),
      })
    db.exec(sql);
  // Selects company 1 for the session, after its row exists.
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
  F_PesquisaGlobal = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
}

void FinanceTest::TearDown() {
  // The global is cleared before the base teardown, so neither that nor the next test finds a
  // pointer to this test's form.
  F_Titulo_Pagar = nullptr;
  FrameTest::TearDown();
}

// Each pair in colunas is a column name and an SQL expression pasted in as it stands, so text
// brings its own quotes: {"ORIGEM_X", "'P'"} adds 'P'. A column already in the fixed list cannot
// be passed again, since Oracle refuses an INSERT that names a column twice.
void FinanceTest::InsereTitulo(int chave, double valor, const std::string& numero,
                               const std::vector<std::pair<std::string, std::string>>& colunas) {
  std::string nomes =
      "SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, VALOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
      "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, "
      "DATA_VENCIMENTO_ORIGINAL, ORIGEM, CODIGO_INDICE, VALOR_PAGO, USUARIO_CRIACAO, SITUACAO_APROVACAO";
  // Matched by position with the fifteen names above. :D appears twice, so the due date and the
  // original due date are both kHoje + 30, while the issue date is kHoje.
  std::string valores = ":C, :N, :V, 1, 1, 50, 1, :E, :D, :D, 'D', 1, 0, USER, 'N'";
  for (const auto& [c, v] : colunas) {
    nomes += ", " + c;
    valores += ", " + v;
  }
  db.exec("INSERT INTO VORTA_FIN.TITULO_PAGAR (" + nomes + ") VALUES (" + valores + ")",
          {{"C", Variant(chave)},
           {"N", Variant(numero)},
           {"V", Variant(valor)},
           {"E", Variant(TDateTime(kHoje))},
           {"D", Variant(TDateTime(kHoje + 30))}});
}

// The total of a title's costs is not compared with the title's value; a test that needs them
// equal must pass matching amounts. The constructor stores commitments 4100 and 4200.
void FinanceTest::InsereCusto(int chave, int titulo, double valor, int empenho) {
  db.exec(
      "INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
      "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (:I, :T, :E, 10, :V)",
      {{"I", Variant(chave)},
       {"T", Variant(titulo)},
       {"E", Variant(empenho)},
       {"V", Variant(valor)}});
}

int FinanceTest::Quantos(const std::string& tabela, const std::string& condicao) {
  return db.count(tabela, condicao);
}

void FinanceTest::SaiSemGravar(TDetailGridBase& d) {
  TQuery* t = d.MainTable;
  const auto* titulo = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(&d);
  // The question is expected only when there are changes to lose. A payable detail answers through
  // Alterado(); any other detail is judged by its cached updates, and one without a MainTable
  // counts as unchanged. The reply has to be queued before the click that raises the dialog.
  if (titulo ? titulo->Alterado()
             : t && t->CachedUpdates && (t->UpdatesPending() || RegistroAlterado(t)))
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  d.B_Sair->userClick();
}

void FinanceTest::NoTitulo(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
  TAberturaTituloPagar abertura;
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
    acao(d);
    // An action that already closed the form, by a save for instance, must not leave it a second
    // time.
    if (d.Visible()) SaiSemGravar(d);
  });
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_TRUE(abertura.AlteraTitulo(Variant(chave), {}));
}

void FinanceTest::NovoTitulo(const TCamposTitulo& campos,
                             const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
  TAberturaTituloPagar abertura;
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
    acao(d);
    if (d.Visible()) SaiSemGravar(d);
  });
  // Unlike NoTitulo, nothing is asserted after the call, so the test checks the outcome itself.
  abertura.NovoTitulo(campos, {});
}

}  // namespace vorta
