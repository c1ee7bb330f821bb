#pragma once
// What the freight document tests share: company 1 with a freight supplier
// (so its parameters are read), numbering jointly and not issuing CT-e; a
// sender in MS and a recipient in SP, two towns, a cargo nature and an
// outgoing CFOP; helpers that put documents on file and drive the list.
#include <string>
#include <vector>

#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {

class FreteTest : public InvoicingTest {
 protected:
  FreteTest() {
    db.exec("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (7, 1)");
    Parametro("FORNECEDOR_FRETE", "7");
    Parametro("FORNECEDOR_TITULO_FRETE", "7");
    Parametro("IDENTIFICACAO_AMBIENTE_CTE", "2");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, UF, ENDERECO, NUMERO, CIDADE, "
        "CPF_CNPJ) VALUES (1, 'REMETENTE UM', 'MS', 'RUA A', '10', 'CAMPO GRANDE', "
        "'33.333.333/0001-33')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, UF, ENDERECO, NUMERO, CIDADE, "
        "CPF_CNPJ) VALUES (2, 'DESTINATARIO DOIS', 'SP', 'RUA B', '20', 'SAO PAULO', "
        "'44.444.444/0001-44')");
    db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'CAMPO', 'MS')");
    db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (2, 'SAMPA', 'SP')");
    db.exec(
        "INSERT INTO VORTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, INCLUI_TITULO_PAGAR) "
        "VALUES (1, 'CARNE', 1)");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) "
        "VALUES ('5353', 'FRETE', 'S')");
  }

  void TearDown() override {
    F_Fretes_CTRC = nullptr;
    InvoicingTest::TearDown();
  }

  // A complete document of company 1 issued today, key id + 100, paid by the
  // sender, worth 100.
  void Documento(int id, int numero, const char* situacao = "P") {
    db.exec(
        "INSERT INTO VORTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, "
        "DATA_EMISSAO, SITUACAO, SITUACAO_CTE, LIBERADO, ID_ENTIDADE_REMETENTE, "
        "ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, "
        "QUEMPAGA, CODIGO_NATUREZA_OPERACAO, VALOR_TOTAL) "
        "VALUES (:I, 1, :N, :D, :S, 'D', 0, 1, 2, 1, 1, 2, 0, 5353, 100)",
        {{"I", Variant(id + 100)},
         {"N", Variant(numero)},
         {"D", Variant(TDateTime(kHoje))},
         {"S", Variant(situacao)}});
  }

  // The sender (or, with `entidade` 2, the recipient) is company 1 itself.
  void PagadorDoGrupo(int entidade = 1) {
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '11.111.111/0001-11' WHERE ID_ENTIDADE = :E",
            {{"E", Variant(entidade)}});
  }

  TF_Fretes_CTRC& Abre() {
    F_Fretes_CTRC = make<TF_Fretes_CTRC>(&Application(), "F_Fretes_CTRC");
    Application().Dispatch([] { F_Fretes_CTRC->Show(); });
    return *F_Fretes_CTRC;
  }

  // Selects the listed rows at these positions, as the clerk does with Ctrl.
  void Seleciona(std::initializer_list<int> linhas) {
    for (int linha : linhas) F_Fretes_CTRC->cxGrid1DBTableView1->userClickRow(linha, ssCtrl);
  }

  std::string Situacao(int id) {
    return db
        .value("SELECT SITUACAO FROM VORTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :I",
               {{"I", Variant(id + 100)}})
        .AsString();
  }
};

}  // namespace vorta
