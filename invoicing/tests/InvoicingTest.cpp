#include "invoicing/tests/InvoicingTest.h"

#include <cctype>
#include <stdexcept>

#include "frame/RotinasBD.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/Classes.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

InvoicingTest::InvoicingTest() {
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, CGC) "
      "VALUES (1, 'FRIGORIFICO UM', 'FRIG', '11111111000111')");
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, CGC) "
      "VALUES (2, 'COMERCIAL DOIS', 'COME', '22222222000122')");
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (2)");
  db.exec(
      "INSERT INTO VORTA.CONFIG_VORTA (FORMA_FATURAMENTO, ATIVA_LOG_AUDITORIA) VALUES ('R', 1)");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (10, 'CLIENTE "
      "DEZ')");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, "
      "GERAR_CONHECIMENTO_TRANSPORTE) VALUES (5, 'TRANSPORTES CINCO', '55555555000155', 1)");
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
}

void InvoicingTest::TearDown() {
  F_Faturamento = nullptr;
  FrameTest::TearDown();
}

void InvoicingTest::Parametro(const std::string& coluna, const std::string& valor, int empresa) {
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET " + coluna + " = " + valor + " WHERE CODIGO_EMPRESA = :E",
      {{"E", Variant(empresa)}});
}

void InvoicingTest::ProdutoCarne() {
  db.exec("INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD) VALUES (1)");
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD) VALUES "
      "(90, 'CARNE', 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL) VALUES (9, 9, 'CARNE', 90)");
}

void InvoicingTest::Romaneio(int numero, Estado estado, double data, int empresa) {
  bool pronto = estado != Estado::Pendente;
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, PLACA_VEICULO, "
      "UF_PLACA, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, CODIGO_MODALIDADE_FRETE) "
      "VALUES (:R, :E, :D, 'ABC1234', 'MS', :L, 5, 1)",
      {{"R", Variant(numero)},
       {"E", Variant(empresa)},
       {"D", Variant(TDateTime(data))},
       {"L", pronto ? Variant("L-" + std::to_string(numero)) : Variant()}});
  bool faturado = estado == Estado::Faturado || estado == Estado::Autorizado;
  int pedido = numero * 10;
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (:P, :P, :E, 10, :S, :R)",
      {{"P", Variant(pedido)},
       {"E", Variant(empresa)},
       {"S", Variant(faturado ? "F" : "A")},
       {"R", Variant(numero)}});
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE, "
      "QUANTIDADE_FATURAR) VALUES (:P, :P, 5, 5)",
      {{"P", Variant(pedido)}});
  if (faturado)
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
        "CODIGO_EMPRESA, DATA_SAIDA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO) VALUES (:P, :P, :P, "
        ":E, "
        ":D, :S, 'A', :R)",
        {{"P", Variant(pedido)},
         {"R", Variant(numero)},
         {"E", Variant(empresa)},
         {"D", Variant(TDateTime(kHoje))},
         {"S", Variant(estado == Estado::Autorizado ? "I" : "G")}});
}

TF_Faturamento& FaturamentoNoRomaneio(double Romaneio) {
  auto dia = AbreQuery("SELECT DATA FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                       {{"R", Variant(Romaneio)}});
  if (dia->IsEmpty() || dia->FieldByName("DATA")->IsNull())
    throw std::logic_error("the romaneio has no date the list could search");
  if (!F_Faturamento) F_Faturamento = make<TF_Faturamento>(&Application(), "F_Faturamento");
  TF_Faturamento& f = *F_Faturamento;
  const std::string data = DateToStr(DateOf(dia->FieldByName("DATA")->AsDateTime()));
  f.ComboPeriodo->SetItemIndex(f.ComboPeriodo->Items.Count() - 1);  // the typed period
  f.DataInicial->SetText(data);
  f.DataFinal->SetText(data);
  for (TCheckBox* c : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
    c->SetChecked(true);
  f.b_executaClick(nullptr);
  if (!f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(Romaneio)))
    ADD_FAILURE() << "the invoicing list does not show romaneio " << Romaneio;
  return f;
}

TF_Faturamento& InvoicingTest::Abre() {
  F_Faturamento = make<TF_Faturamento>(&Application(), "F_Faturamento");
  Application().Dispatch([] { F_Faturamento->Show(); });
  return *F_Faturamento;
}

namespace {
std::vector<int> Numeros(TcxGridDBTableView* view) {
  std::vector<int> numeros;
  TDataSet* ds = view->DataController.DataSet();
  if (!ds->Active()) return numeros;
  int indice = ds->FieldByName("SEQUENCIAL_ROMANEIO")->Index();
  for (int recNo : view->DataRecNos()) numeros.push_back(ds->RowValue(recNo, indice).AsInteger());
  return numeros;
}
}  // namespace

std::vector<int> InvoicingTest::Lista() { return Numeros(F_Faturamento->grdRomaneioDBTableView1); }
std::vector<int> InvoicingTest::ListaMDFe() { return Numeros(F_Faturamento->grdMDFeDBTableView1); }

void InvoicingTest::Marca(TcxGridDBTableView* view, int romaneio) {
  std::vector<int> numeros = Numeros(view);
  for (size_t i = 0; i < numeros.size(); ++i)
    if (numeros[i] == romaneio) {
      TcxGridDBColumn* marca = view->Columns(0);
      view->userToggleCell(static_cast<int>(i), marca);
      return;
    }
  ADD_FAILURE() << "romaneio " << romaneio << " is not listed";
}

std::string NomeDoCaso(const std::string& texto, size_t indice) {
  std::string nome;
  for (char c : texto) {
    bool letra = std::isalnum(static_cast<unsigned char>(c));
    if (letra)
      nome += c;
    else if (!nome.empty() && nome.back() != '_')
      nome += '_';
  }
  if (nome.size() > 40) nome.resize(40);
  if (!nome.empty() && nome.back() != '_') nome += '_';
  return nome + std::to_string(indice);
}

}  // namespace vorta
