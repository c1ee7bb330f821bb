/*
 * Fills the database with one company, its parameters, people, a farm and cattle species, then
 * offers helpers that insert orders, items and lots and drive the purchase-order screens. The rows
 * use fixed ids that the helpers and derived fixtures repeat, so an id changed here has to change
 * there too. The screen helpers work on the list that AbreLista opens, so it comes before
 * OrdensListadas and NaOrdem.
 */
#include "livestock/purchasing/tests/PurchasingTest.h"

#include "frame/RotinasDataSet.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Planner.h"

namespace vorta {

// Fixtures built on this one update some of these rows, such as entity 180 and property 10. An
// UPDATE that matches no row is not an SQL error, so a row removed here would show up only later,
// in the tests.
PurchasingTest::PurchasingTest(const std::string& usuario) : FrameTest(usuario) {
  for (
      const char* sql : {
          "INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL, "
          "UTILIZA_ORDEM_RECEBIMENTO, GERA_FATURAMENTO_ORDEM_COMPRA) VALUES (1058, 1, 0, 0)",
          "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, UF) VALUES (1, "
          "'FRIGORIFICO MODELO LTDA', '11.222.333/0001-81', 'MG')",
          "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'REAL')",
          "INSERT INTO VORTA_PEC.PARAMETROS (CODIGO_EMPRESA, APROVACAO_ORDEM_COMPRA, "
          "IMPRIME_INSS, UTILIZA_VALIDADE_OC, BLOQ_NEGOCIACAO_OC_APROVADA, DIAS_LIMITE_ABATE) VALUES "
          "(1, 0, 0, 0, 0, 365)",
          "INSERT INTO VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, UNIDADE_COMPRA, "
          "VALIDAR_COTA_OC, INFORMAR_COMPRADOR_OC) VALUES (1, 'A', 0, 1)",
          "INSERT INTO VORTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, "
          "TIPO_PROCESSO, ATIVA) VALUES (1, 1, 'Abate Bovinos', 'M', 1)",
          "INSERT INTO VORTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, "
          "TIPO_PROCESSO, ATIVA) VALUES (2, 1, 'Abate Bubalinos', 'M', 1)",
          "INSERT INTO VORTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, "
          "TIPO_PROCESSO, ATIVA) VALUES (3, 1, 'Desossa', 'D', 1)",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF) VALUES "
          "(170, 70, 'JOSE ASSESSOR', '123.456.789-09')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF) VALUES "
          "(180, 80, 'ANTONIO DA BOA VISTA', '987.654.321-00')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF) VALUES "
          "(181, 81, 'AGROPECUARIA SERRA LTDA', '44.555.666/0001-99')",
          // The registry's kinds: 6 assessors, 5 owners of cattle.
          "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) "
          "VALUES (16, 6, 'Assessor Pecuário')",
          "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) "
          "VALUES (15, 5, 'Proprietário')",
          "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
          "(170, 16)",
          "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
          "(180, 15)",
          "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
          "(181, 15)",
          "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, PREVIDENCIA_CONTRIBUICAO, "
          "DESTACA_FUNRURAL) VALUES (1, 180, 'S', 0)",
          "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
          "CEP, DISTANCIA_ASFALTO, DISTANCIA_TERRA, NUMERO_CAR, ROTEIRO) VALUES (10, 180, "
          "'Fazenda Boa Vista', '38000-000', 40, 12, 'MG-3170107-0001', 'BR 050 km 80, a direita')",
          "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38000-000', 3170107)",
          "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 3170107, "
          "'UBERABA', 'MG')",
          "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, CODIGO, DESCRICAO) VALUES (1, "
          "'BOI', 'Boi Gordo')",
          "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, CODIGO, DESCRICAO) VALUES (2, "
          "'VACA', 'Vaca Gorda')",
          "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
          "DESCRICAO, DIAS, TIPO) VALUES (1, 1, 'A VISTA', 0, 'VI')",
          // The buyer, with his registry entity (a buyer without one counts
          // as inactive).
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
          "(105, 5, 'CARLOS COMPRADOR', 1)",
          "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
          "PERMISSAO_ORDEM_COMPRA_GADO, ID_ENTIDADE) VALUES (5, 'CARLOS COMPRADOR', 'VORTA', 1, "
          "105)",
      })
    db.exec(sql);
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
}

// Columns and values are parallel lists matched by position, so a column added to one needs its
// value at the same place in the other. The single :D gives purchase, issue, shipment and
// slaughter the same date. Assessor 170, owner 180, property 10 and buyer 5 are rows of the
// constructor.
void PurchasingTest::InsereOrdem(const Ordem& o) {
  std::string colunas =
      "ID_ORDEM_COMPRA_GADO, TIPO_REGISTRO, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, SITUACAO, "
      "DATA_COMPRA, DATA_EMISSAO, DATA_EMBARQUE, DATA_ABATE, USUARIO, CODIGO_INDICE, "
      "ID_ENTIDADE_ACESSOR, ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL, PESO_MORTO, "
      "PESAR_BALANCA, TIPO_FRETE, TIPO_ABATE, CABECA, CODIGO_FUNCIONARIO";
  std::string valores =
      ":N, 'C', 1, :L, :S, :D, :D, :D, :D, 'VORTA', 1, 170, 180, 10, 1, 1, "
      "'C', 'P', 20, 5";
  // The extra values are pasted in as SQL, so a text must bring its own quotes: 'PE', not PE. A
  // column already listed above would appear twice in the INSERT.
  for (const auto& [coluna, valor] : o.colunas) {
    colunas += ", " + coluna;
    valores += ", " + valor;
  }
  db.exec("INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (" + colunas + ") VALUES (" + valores + ")",
          {{"N", Variant(o.numero)},
           {"L", Variant(o.linha)},
           {"S", Variant(o.situacao)},
           {"D", Variant(TDateTime(o.abate))}});
}

void PurchasingTest::InsereItem(int item, int ordem, int especie, double quantidade, double peso,
                                double valor) {
  db.exec(
      "INSERT INTO VORTA_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO, "
      "ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, QUANTIDADE, PESO_MEDIO, VALOR_ARROBA, SITUACAO) "
      "VALUES (:I, :O, :E, :Q, :P, :V, 'O')",
      {{"I", Variant(item)},
       {"O", Variant(ordem)},
       {"E", Variant(especie)},
       {"Q", Variant(quantidade)},
       {"P", Variant(peso)},
       {"V", Variant(valor)}});
}

// numero fills both NUMERO_LOTE and SEQUENCIA. The 20 head equal the whole order from InsereOrdem,
// so two lots on one order add up to 40. The date is kHoje, whatever slaughter date the order has.
void PurchasingTest::InsereLote(int lote, int ordem, int numero,
                                std::vector<std::pair<std::string, std::string>> colunas) {
  std::string nomes =
      "ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, QUANTIDADE, DATA";
  std::string valores = ":L, :O, :N, :N, 20, :D";
  for (const auto& [coluna, valor] : colunas) {
    nomes += ", " + coluna;
    valores += ", " + valor;
  }
  db.exec("INSERT INTO VORTA_PEC.LOTE_ABATE (" + nomes + ") VALUES (" + valores + ")",
          {{"L", Variant(lote)},
           {"O", Variant(ordem)},
           {"N", Variant(numero)},
           {"D", Variant(TDateTime(kHoje))}});
}

TF_OrdemCompra& PurchasingTest::AbreLista() {
  lista = make<TF_OrdemCompra>(&Application(), "F_OrdemCompra");
  lista->Show();
  return *lista;
}

// Reads the planner and not the table, so the result is what the screen holds, in its order. The
// key is read as a floating number and cut to int.
std::vector<int> PurchasingTest::OrdensListadas() {
  std::vector<int> numeros;
  for (const TPlannerItem& item : lista->DBPlanner2->Items())
    numeros.push_back(static_cast<int>(item.Key.AsFloat()));
  return numeros;
}

// A failed ASSERT_TRUE returns from this function only, so the calling test goes on without acao
// having run.
void PurchasingTest::NaOrdem(int numero, const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(numero)));
  bool aberto = false;
  // Registered before the click because the click opens the form. The flag is read at the end:
  // without it, a form that didn't open would skip the checks in acao unnoticed.
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    aberto = true;
    acao(d);
  });
  lista->B_Altera->userClick();
  EXPECT_TRUE(aberto);
}

// The reply is queued before the click that raises the question, and only when the form reports
// changes.
void PurchasingTest::SaiSemGravar(TF_OrdemCompraDetalhe& d) {
  if (d.DadosAlterados())
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  d.B_Sair->userClick();
}

// Call it once the weights are stored and before the step that asks. Net weight is gross less both
// discounts, times the yield: 500 with 10 off, 2 percent off and a yield of 50 gives (500 - 10 -
// 10) * 50 / 100 = 240. A null discount counts as 0 and a null yield as 100. A row with a null
// PESO_LIQUIDO or PESO isn't counted, since its comparison isn't true.
void PurchasingTest::RespondePesosDivergentes() {
  if (db.count("VORTA_PEC.LOTE_ABATE_PRECO",
               "ROUND(PESO_LIQUIDO, 3) <> ROUND((PESO - NVL(DESCONTO_PESO, 0) - PESO * "
               "NVL(DESCONTO, 0) / 100) * NVL(PERCENTUAL_APROVEITAMENTO, 100) / 100, 3)") > 0)
    ui.expectDlg(mtConfirmation,
                 "Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja "
                 "Atualizar?")
        .reply(mrNo);
}

}  // namespace vorta
