// The bank accounts the order's settlement is paid into ("Contas
// Bancárias"): each line links the order to an account of the entities'
// register. A line is typed or picked in the payee account dialog; posting it
// registers the account for the rancher (or finds it registered), keeps the
// rancher's supplier record on it, and the line itself stores only the link.
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraContaFavorecido.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// Keeps the link between an order and the bank accounts its settlement goes to, while the account
// details themselves live in the entities' register. MontaContasBancarias connects the query to
// its update statements and events, and AtivaContasBancarias loads it for the current order. A new
// line gets its defaults on insert and is completed in the dialog; the step before posting then
// checks it and turns bank, agency and account into a register id. That id has to be set before
// the row is written, since it is all the line stores besides its own key and the order.
const char* const kSqlContasBancarias = R"sql(
SELECT /*PRG# 3362*/ A.ID_ACERTO_CONTA_BANCARIA, A.ID_ORDEM_COMPRA_GADO,
       A.ID_CONTA_CORRENTE_ENTIDADE, C.CODIGO_BANCO, B.NOME DESCRICAO, C.AGENCIA,
       C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA,
       DECODE(C.TIPO_CONTA, 1, 'Corrente', 'Poupança') TIPO_CONTA, C.TIPO,
       C.TIPO_PESSOA_FAVORECIDO, C.CNPJ_CPF_FAVORECIDO, E.NOME FAVORECIDO
  FROM VORTA_PEC.ACERTO_CONTA_BANCARIA A
  JOIN VORTA_FIN.CONTA_CORRENTE_ENTIDADE C
    ON C.ID_CONTA_CORRENTE_ENTIDADE = A.ID_CONTA_CORRENTE_ENTIDADE
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY A.ID_ACERTO_CONTA_BANCARIA
)sql";

// Only the key, the order and the register id are written. Bank, agency, account and payee are in
// the row for display and for finding the account, and come back through the joins when the query
// is read again.
const char* const kSqlInsereContaBancaria = R"sql(
INSERT /*PRG# 3362*/ INTO VORTA_PEC.ACERTO_CONTA_BANCARIA
  (ID_ACERTO_CONTA_BANCARIA, ID_ORDEM_COMPRA_GADO, ID_CONTA_CORRENTE_ENTIDADE)
VALUES
  (:ID_ACERTO_CONTA_BANCARIA, :ID_ORDEM_COMPRA_GADO, :ID_CONTA_CORRENTE_ENTIDADE)
)sql";

// The OLD_ parameter carries the key as it was before the edit. The key is also among the columns
// being set, so the row must be found by its former value.
const char* const kSqlAlteraContaBancaria = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.ACERTO_CONTA_BANCARIA
   SET ID_ACERTO_CONTA_BANCARIA = :ID_ACERTO_CONTA_BANCARIA,
       ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,
       ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE
 WHERE ID_ACERTO_CONTA_BANCARIA = :OLD_ID_ACERTO_CONTA_BANCARIA
)sql";

// Removes the link alone; the account stays in the entities' register and remains available to
// other orders.
const char* const kSqlExcluiContaBancaria = R"sql(
DELETE /*PRG# 3362*/ FROM VORTA_PEC.ACERTO_CONTA_BANCARIA
 WHERE ID_ACERTO_CONTA_BANCARIA = :OLD_ID_ACERTO_CONTA_BANCARIA
)sql";

// The selected value is irrelevant; only whether a row comes back counts. A null bank code matches
// nothing in SQL, so an unfilled bank is treated just like an unknown one.
const char* const kSqlBancoExiste = R"sql(
select /*PRG# 3362*/ 1 from vorta_fin.banco where codigo_banco = :codigo_banco
)sql";

// An inactive register account of the entity with this bank, agency and
// account.
const char* const kSqlContaInativa = R"sql(
SELECT /*PRG# 3362*/ CCE.ID_CONTA_CORRENTE_ENTIDADE
  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE CCE, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = CCE.ID_ENTIDADE
   AND NVL(CCE.ATIVA, 1) = 0
   AND CCE.CODIGO_BANCO = :CODIGO_BANCO
   AND CCE.AGENCIA = :AGENCIA
   AND CCE.CONTA = :CONTA
   AND E.ID_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The person type chosen for a payee is that of all the rancher's accounts.
const char* const kSqlTipoPessoaContas = R"sql(
UPDATE /*PRG# 3362*/ VORTA_FIN.CONTA_CORRENTE_ENTIDADE
   SET TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// The account type a new line holds as its code; a line read back holds
// its name.
Variant CodigoTipoConta(TField* tipo) {
  // Both spellings are accepted because the same field holds either. A line just inserted has "1"
  // and gives 1; a line read from the database has "Corrente", produced by the query's DECODE, and
  // gives 1 as well. "2" and "Poupança" both give 2.
  const std::string t = tipo->AsString();
  if (t == "1" || t == "Corrente") return Variant(1);
  if (t == "2" || t == "Poupança") return Variant(2);
  // Any other text, including an empty one, yields a null type and not a default of current
  // account.
  return Variant();
}

}  // namespace

void TF_OrdemCompraDetalhe::MontaContasBancarias() {
  Q_AcertoContasBancarias = QueryDaTela(this, "Q_AcertoContasBancarias", kSqlContasBancarias);
  // Declared as text so that the field can take both the code set on insert and the name returned
  // by the query; "Poupança", the longer name, fits within the ten characters.
  Q_AcertoContasBancarias->SetFieldType("TIPO_CONTA", ftString, 10);
  UpdAcertoContasBancarias =
      AtualizacaoDaQuery(this, "UpdAcertoContasBancarias", Q_AcertoContasBancarias,
                         {.InsertSQL = kSqlInsereContaBancaria,
                          .ModifySQL = kSqlAlteraContaBancaria,
                          .DeleteSQL = kSqlExcluiContaBancaria});
  Q_AcertoContasBancarias->AfterInsert = [this](TDataSet& ds) {
    Q_AcertoContasBancariasAfterInsert(ds);
  };
  Q_AcertoContasBancarias->BeforePost = [this](TDataSet& ds) {
    Q_AcertoContasBancariasBeforePost(ds);
  };
  DS_AcertoContasBancarias = make<TDataSource>(this, "DS_AcertoContasBancarias");
  DS_AcertoContasBancarias->SetDataSet(Q_AcertoContasBancarias);

  cxGrid3DBBandedTableView1 =
      GradeBandas(this, "cxGrid3", tabContaBancaria, DS_AcertoContasBancarias, &cxGrid3,
                  "cxGrid3DBBandedTableView1");
  // The grid only lists the lines. New data enters through the dialog, so typing in a cell cannot
  // change the account fields, which belong to the register.
  cxGrid3DBBandedTableView1->OptionsData.Editing = false;
  const std::pair<const char*, const char*> colunas[] = {{"CODIGO_BANCO", "Banco"},
                                                         {"DESCRICAO", "Descrição"},
                                                         {"AGENCIA", "Agência"},
                                                         {"DIGITO_AGENCIA", "DV"},
                                                         {"CONTA", "Conta"},
                                                         {"TIPO_CONTA", "Tipo"},
                                                         {"CNPJ_CPF_FAVORECIDO", "CNPJ/CPF"},
                                                         {"FAVORECIDO", "Favorecido"}};
  for (auto [campo, titulo] : colunas) Coluna(cxGrid3DBBandedTableView1, campo, titulo);
  // The keys, the account's check digit and the person type are given columns but kept out of
  // sight, with the field name as their title.
  for (const char* campo : {"ID_ACERTO_CONTA_BANCARIA", "ID_ORDEM_COMPRA_GADO",
                            "ID_CONTA_CORRENTE_ENTIDADE", "DIGITO_CONTA", "TIPO_PESSOA_FAVORECIDO"})
    Coluna(cxGrid3DBBandedTableView1, campo, campo)->Visible = false;
  btn_NovoContaBancaria = Botao(this, "btn_NovoContaBancaria", tabContaBancaria, "",
                                "Inclui Conta Bancária na Ordem de Compra");
  btn_NovoContaBancaria->OnClick = [this](TObject* s) { btn_NovoContaBancariaClick(s); };
  btn_ExcluiContaBancaria = Botao(this, "btn_ExcluiContaBancaria", tabContaBancaria, "",
                                  "Exclui Conta Bancária da Ordem de Compra");
  btn_ExcluiContaBancaria->OnClick = [this](TObject* s) { btn_ExcluiContaBancariaClick(s); };
}

// Called to show the accounts of the current order. The company's purchase parameter decides only
// whether the tab is seen: with any value other than 1 the page is hidden, yet the query is still
// loaded.
void TF_OrdemCompraDetalhe::AtivaContasBancarias() {
  tabContaBancaria->TabVisible =
      NumeroCampo(Lista()->Q_Parametro_Compra, "CONTA_BANCARIA_FAVORECIDO") == 1;
  // The query is closed before the parameter changes and opened after it, so that the rows are
  // fetched for the order now on screen.
  Q_AcertoContasBancarias->Close();
  Q_AcertoContasBancarias->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_AcertoContasBancarias->Open();
  btn_NovoContaBancaria->SetEnabled(true);
  btn_ExcluiContaBancaria->SetEnabled(true);
}

// Answers whether the account may be used: true when the entity has no inactive account with this
// bank, agency and account. An account that is not registered at all therefore passes, and one
// whose ATIVA is null counts as active. Check digits take no part in the comparison.
bool TF_OrdemCompraDetalhe::ValidaContaFavorecido(const Variant& CodEntidade, const Variant& Banco,
                                                  const std::string& Agencia,
                                                  const std::string& Conta) {
  auto q = AbreQuery(kSqlContaInativa, {{"CODIGO_BANCO", Banco},
                                        {"AGENCIA", Variant(Agencia)},
                                        {"CONTA", Variant(Conta)},
                                        {"CODIGO_ENTIDADE", CodEntidade}});
  return q->IsEmpty();
}

void TF_OrdemCompraDetalhe::btn_NovoContaBancariaClick(TObject*) {
  if (!btn_NovoContaBancaria->Enabled()) return;
  // Runs on every way out of the method, after the dialog has been released, because scope guards
  // unwind in reverse order. Reading again replaces what was typed with the stored rows, including
  // the bank name and account type that come from the joins.
  ScopeExit relê([this] {
    Q_AcertoContasBancarias->Close();
    Q_AcertoContasBancarias->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    Q_AcertoContasBancarias->Open();
  });
  // Insert fires the defaults in the after-insert event, so the dialog opens on a line already
  // filled in. If a line is already being edited, it is kept and no second one is started.
  if (!Q_AcertoContasBancarias->Editing()) Q_AcertoContasBancarias->Insert();
  auto* dialogo = make<TF_OrdemCompraContaFavorecido>(this, "F_OrdemCompraContaFavorecido");
  // Published in the global because the before-post event reaches the dialog's supplier query
  // through it.
  F_OrdemCompraContaFavorecido = dialogo;
  ScopeExit libera([dialogo] { dialogo->Free(); });
  dialogo->ShowModal();
}

void TF_OrdemCompraDetalhe::btn_ExcluiContaBancariaClick(TObject*) {
  if (Q_AcertoContasBancarias->IsEmpty()) return;
  if (MessageDlg("Deseja reamlmente excluir a conta bancária do favorecido selecionada?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  TQuery* linhas = Q_AcertoContasBancarias;
  // The deletion and its writing to the database share one transaction.
  NaTransacao(*linhas->Database(), [linhas] {
    linhas->Delete();
    linhas->ApplyUpdates();
  });
  // Reached only when the transaction has gone through without an exception; the pending deletion
  // is cleared from the cache then and not before.
  linhas->CommitUpdates();
}

void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasAfterInsert(TDataSet& DataSet) {
  TQuery* ordem = MainTable;
  // The key is drawn from the sequence as soon as the line is inserted, so a line that is then
  // abandoned leaves a gap in the numbering.
  DataSet.FieldByName("ID_ACERTO_CONTA_BANCARIA")
      ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_acerto_conta_bancaria")));
  DataSet.FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(NumeroOrdem());
  // The rancher is proposed as the payee: his name comes from the order row and his document
  // number from the entity register, found by his code.
  DataSet.FieldByName("FAVORECIDO")->SetValue(ordem->FieldByName("Pecuarista")->Value());
  DataSet.FieldByName("CNPJ_CPF_FAVORECIDO")
      ->SetValue(BuscaValorCampo("VORTA_VEN.ENTIDADE", "CPF_CNPJ", "CODIGO_ENTIDADE",
                                 ordem->FieldByName("Código Pecuarista")->Value()));
  // Stored as the code and not the name, which is the case CodigoTipoConta handles for new lines.
  DataSet.FieldByName("TIPO_CONTA")->SetValue(Variant(1));
  DataSet.FieldByName("TIPO_PESSOA_FAVORECIDO")->SetValue(Variant("J"));
}

// Checks come first and writes follow. The register account must be settled before the line's id
// can be filled, and the person type is spread last so that it also covers an account registered a
// moment earlier.
void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasBeforePost(TDataSet& DataSet) {
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  const Variant banco = campo("CODIGO_BANCO")->Value();
  if (AbreQuery(kSqlBancoExiste, {{"codigo_banco", banco}})->IsEmpty())
    Recusa("ATENÇÃO: Banco Inexistente ou não informado! ");
  if (campo("FAVORECIDO")->AsString().empty())
    Recusa("ATENÇÃO: Nome do Favorecido não informado! ");
  if (campo("AGENCIA")->AsString().empty())
    Recusa("ATENÇÃO: Agência do Favorecido não informada! ");
  if (campo("CONTA")->AsString().empty())
    Recusa("ATENÇÃO: Conta Corrente do Favorecido não informada! ");

  const Variant rancher = MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value();
  const std::string agencia = campo("AGENCIA")->AsString();
  const std::string conta = campo("CONTA")->AsString();
  const std::string cnpjCpf = campo("CNPJ_CPF_FAVORECIDO")->AsString();
  const std::string tipoPessoa = campo("TIPO_PESSOA_FAVORECIDO")->AsString();
  const Variant tipoConta = CodigoTipoConta(campo("TIPO_CONTA"));
  // Looks for the account under the rancher, not under the typed payee name. A null result means
  // it is not registered yet and sends the flow to the branch that creates it.
  Variant registrada = ContaRegistrada(rancher, banco, agencia, conta);
  if (!registrada.IsNull()) {
    // For an account already registered, only the document number is brought up to date, and only
    // if one was given; a blank one leaves the stored number alone. The name, digits and type
    // typed on the line are not passed on in this branch.
    if (!cnpjCpf.empty()) AtualizaCnpjCpfConta(registrada, cnpjCpf);
  } else {
    TNovaContaEntidade nova;
    nova.IdEntidade = rancher;
    nova.Banco = banco;
    nova.TipoConta = tipoConta;
    nova.Agencia = agencia;
    nova.DigitoAgencia = campo("DIGITO_AGENCIA")->AsString();
    nova.Conta = conta;
    nova.DigitoConta = campo("DIGITO_CONTA")->AsString();
    nova.Nome = campo("FAVORECIDO")->AsString();
    nova.CnpjCpf = cnpjCpf;
    nova.TipoPessoa = tipoPessoa;
    registrada = Variant(RegistraContaEntidade(nova));
  }
  // Both branches meet here with an id, whether found or newly created, and this is the value the
  // insert statement stores.
  campo("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(registrada);

  // The rancher's supplier record keeps the last account chosen for him; a
  // rancher who is no supplier has none to keep.
  if (TF_OrdemCompraContaFavorecido* dialogo = F_OrdemCompraContaFavorecido) {
    TQuery* fornecedor = dialogo->Q_Fornecedor;
    fornecedor->Close();
    fornecedor->ParamByName("ID_ENTIDADE").SetValue(rancher);
    fornecedor->Open();
    // With no supplier row there is nothing to edit, and the method goes on without creating one.
    if (!fornecedor->IsEmpty()) {
      fornecedor->Edit();
      fornecedor->FieldByName("CODIGO_BANCO")->SetValue(banco);
      fornecedor->FieldByName("CONTA_CORRENTE_FORNECEDOR")->SetValue(Variant(conta));
      fornecedor->FieldByName("CODIGO_AGENCIA")->SetValue(Variant(agencia));
      fornecedor->FieldByName("DIGITO_CONTA_CORRENTE")->SetValue(campo("DIGITO_CONTA")->Value());
      fornecedor->FieldByName("DIGITO_AGENCIA")->SetValue(campo("DIGITO_AGENCIA")->Value());
      // Takes the converted code, since the line's own field may hold the name "Corrente" or
      // "Poupança" instead.
      fornecedor->FieldByName("TIPO_CONTA")->SetValue(tipoConta);
      fornecedor->Post();
    }
  }
  // Applies to every account of the rancher: if he has two accounts marked "F" and this line is
  // posted with "J", both change to "J" along with the one just chosen.
  ExecutaSQL(kSqlTipoPessoaContas,
             {{"TIPO_PESSOA_FAVORECIDO", Variant(tipoPessoa)}, {"ID_ENTIDADE", rancher}});
}

}  // namespace vorta
