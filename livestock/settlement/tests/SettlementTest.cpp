/*
 * Seeds one purchase order that is ready to be settled and drives the settlement screens as a
 * clerk would. The constructor does all the seeding, so the rows exist before a screen is opened.
 * The helpers share one pattern: the modal's handler is registered first, then the click that
 * opens it, because the handler runs inside that click. They also share the `faturamento` pointer,
 * which the list helper sets and the detail helper fills on first use.
 */
#include "livestock/settlement/tests/SettlementTest.h"

#include "platform/db/Query.h"

namespace vorta {

// `usuario` is only passed down to the base fixture. Order 1, its item and its lot go in first
// because the statements below refer to their keys (order 1, lot 501).
SettlementTest::SettlementTest(const std::string& usuario) : PurchasingTest(usuario) {
  InsereOrdem({.numero = kOrdem,
               .abate = kHoje,
               .situacao = "RE",
               .colunas = {{"DATA_LIBERACAO_FAT", "TO_DATE('14/03/2024', 'DD/MM/YYYY')"},
                           {"CABECA", "2"}}});
  // Two heads of 19.4 arrobas at 300: 2 x 19.4 = 38.8 arrobas of 15 kg, which is 582 kg, and 38.8
  // x 300 = 11 640,00, the value of `kValorLote`. The price row, the four half carcasses of 145.5
  // kg and the producer's note below repeat these figures, so change them together.
  InsereItem(1, kOrdem, 1, 2, 19.4, 300);
  InsereLote(kLote, kOrdem, 1,
             {{"DATA_FECHAMENTO", "TO_DATE('14/03/2024', 'DD/MM/YYYY')"},
              {"DATA_LIBERACAO_FAT", "TO_DATE('14/03/2024', 'DD/MM/YYYY')"}});
  // One statement per call, parents before the rows that point at them. The lot UPDATE has no
  // WHERE and touches the lots present at this moment; a derived fixture that inserts another lot
  // later has to give its situation and INTEGRAL itself.
  for (
      const char* sql : {
          "UPDATE VORTA_PEC.LOTE_ABATE SET QUANTIDADE = 2, SITUACAO_LOTE = 'C', INTEGRAL = 1",
          // The commitments cash and term payments are booked to.
          "UPDATE VORTA.CONFIG_VORTA SET EMPENHO_A_VISTA = 31, EMPENHO_A_PRAZO = 32",
          "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
          "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (31, 'GADO A VISTA', 1, 1, 3)",
          "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
          "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (32, 'GADO A PRAZO', 1, 1, 3)",
          "UPDATE VORTA_PEC.PARAMETROS SET SERIE = '1', UNIDADE_MEDIDA_NOTA_ENTRADA = 'CB', "
          "FUNRURAL_PESSOA_FISICA = 1.5, FUNRURAL_PESSOA_JURIDICA = 1.7, DESCRICAO_FUNRURAL = "
          "'Funrural'",
          "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE) "
          "VALUES (1, 0, "
          "2)",
          "UPDATE VORTA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'F', CIDADE = 'UBERABA', UF = 'MG' WHERE "
          "ID_ENTIDADE = 180",
          "UPDATE VORTA_PEC.PECUARISTA SET TIPO_PESSOA = 'F' WHERE ID_ENTIDADE = 180",
          // The registry's kind 3: suppliers.
          "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) "
          "VALUES (13, 3, 'Fornecedor')",
          "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
          "(180, 13)",
          "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, "
          "SITUACAO) VALUES (80, 180, 'ANTONIO DA BOA VISTA', '987.654.321-00', 'MG', 'A')",
          "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
          "ATIVA, IMPRIME_NOTA_DEVOLUCAO, VISIBILIDADE, CONTABILIZAR, FORMA_PGTO_SEFAZ, "
          "DESC_MEIO_PAGAMENTO_SEFAZ) VALUES (51, 'COMPRA DE GADO', 1, 1, 'F', 1, '15', "
          "'Boleto')",
          "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
          "ID_ENTIDADE, ID_PROPRIEDADE_RURAL) VALUES (61, 1, 180, 10)",
          "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
          "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (62, 61, 1, 2)",
          "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
          "ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE) VALUES (63, 501, 62, 2)",
          "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
          "ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES (11, 1, 'PESADO', 270, "
          "999)",
          "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
          "(21, 'NORMAL')",
          "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
          "TIPO_PESO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, QUANTIDADE, "
          "QUANTIDADE_ACERTO, PESO, DESCONTO, DESCONTO_PESO, PESO_LIQUIDO, "
          "VALOR_UNITARIO_ORIGINAL, VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA) VALUES "
          "(41, 501, 'M', 11, 21, 2, 2, 582, 0, 0, 582, 300, 300, 1, 1)",
          "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
          "CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, ID_ESPECIE_GADO, "
          "ID_QUALIDADE_CARCACA, MODIFICADO) VALUES (91, 501, 1, 2, 145.5, 145.5, 11, 1, 21, 0)",
          "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
          "CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, ID_ESPECIE_GADO, "
          "ID_QUALIDADE_CARCACA, MODIFICADO) VALUES (92, 501, 3, 4, 145.5, 145.5, 11, 1, 21, 0)",
          "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
          "ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE, "
          "DATA_EMISSAO, VALOR_TOTAL, ID_PROPRIEDADE_RURAL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, "
          "VALOR_ICMS) VALUES (71, 1, 180, 123, '1', 'NFP', TO_DATE('14/03/2024', "
          "'DD/MM/YYYY'), 11640, 10, 0, 0, 0)",
          "INSERT INTO VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, "
          "ID_NOTA_FISCAL_PRODUTOR, ID_ESPECIE_GADO, QUANTIDADE, VALOR_TOTAL, "
          "BASE_CALCULO_ICMS, VALOR_ICMS) VALUES (72, 71, 1, 2, 11640, 0, 0)",
          "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
          "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM, FORMA_PAGAMENTO, DATA) "
          "VALUES (81, 1, 1, 100, 'VI', TO_DATE('15/03/2024', 'DD/MM/YYYY'))",
      })
    db.exec(sql);
}

// Leaves through the exit button and answers Yes to the save question, so the settlement is stored
// by the screen's own save. The lot is then tied to it directly in the database.
void SettlementTest::AcertoPessoaJuridica(TF_FaturamentoDetalhe& d) {
  d.CheckBox1->userClick();
  NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) {
    // Queued before the exit click, which raises the question.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
    i.B_Sair->userClick();
  });
  // Without a WHERE this links lot 501 to each settlement in the table, so the test must not have
  // created another one before.
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) SELECT ID_ACERTO, 501 FROM "
      "VORTA_PEC.ACERTO");
}

// Each call makes a new list and overwrites `faturamento`; callers that want to keep the open one
// test the pointer first. The list is shown non-modally, so control comes back while it is open.
TF_FaturamentoEntrada& SettlementTest::AbreFaturamento() {
  faturamento = make<TF_FaturamentoEntrada>(&Application(), "F_FaturamentoEntrada");
  faturamento->Show();
  return *faturamento;
}

// A failed ASSERT returns from this helper alone: `acao` does not run, but the calling test goes
// on with its next line.
void SettlementTest::NoDetalhe(int ordem, const std::function<void(TF_FaturamentoDetalhe&)>& acao) {
  if (!faturamento) AbreFaturamento();
  ASSERT_TRUE(faturamento->MainTable->Locate("Número Ordem Compra", Variant(ordem)));
  bool aberto = false;
  ui.onModal<TF_FaturamentoDetalhe>([&](TF_FaturamentoDetalhe& d) {
    aberto = true;
    acao(d);
    // `acao` may have closed the detail already; the exit click is for the case where it is still
    // open.
    if (d.Visible()) d.B_Sair->userClick();
  });
  faturamento->B_Altera->userClick();
  // Without this check a click that opens nothing would skip the expectations inside `acao` and
  // the test would pass.
  EXPECT_TRUE(aberto);
}

// Unlike `NoDetalhe`, this does not leave the screen it opens: `acao` does that, as
// `AcertoPessoaJuridica` shows. The category is typed and its field left before the new settlement
// is asked for.
void SettlementTest::NovoAcerto(TF_FaturamentoDetalhe& d,
                                const std::function<void(TF_ItemFaturamentoDetalhe&)>& acao) {
  d.edtCategoriaEntrada->typeAndLeave(std::to_string(kCategoria));
  bool aberto = false;
  ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
    aberto = true;
    acao(i);
  });
  d.SpeedButton4->userClick();
  EXPECT_TRUE(aberto);
}

// Returns a copy, so the row outlives the result set. No row gives an empty vector, so check
// `empty()` before indexing; without an ORDER BY, use it on queries that yield one row.
std::vector<Variant> SettlementTest::Linha(const std::string& sql) {
  auto r = db.exec(sql);
  return r.Rows.empty() ? std::vector<Variant>{} : r.Rows.front();
}

}  // namespace vorta
