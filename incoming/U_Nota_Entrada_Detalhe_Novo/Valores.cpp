// The header's value block and its other lookup fields: the note's total
// and how the value fields keep it current, the item sums brought into the
// header, the note's weights, and the company, currency, requester, origin
// note, sales-commission closing and freight towns with their searches.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming/ComissaoBoletinsNotaEntrada.h"
#include "incoming/FechamentoCompraNotaEntrada.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace campos_nota_entrada;

using namespace detalhe_entrada;

namespace {

// The origin note with its customer and supplier as registered (null when
// the code has no register row).
constexpr const char* kSqlNotaOrigem = R"sql(
SELECT N.NOTA_ENTRADA, N.SERIE, N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE,
       C.CODIGO_CLIENTE CLIENTE_CADASTRADO, F.CODIGO_FORNECEDOR FORNECEDOR_CADASTRADO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIN.CLIENTE C, VORTA_MAT.FORNECEDOR F
 WHERE C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
)sql";

// Reads a header amount as a plain double, so the handlers below can compare it with > 0 or != 0
// without handling Variants themselves.
double NumeroValores(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

}  // namespace

// ---- the total -----------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(TObject*) {
  // With this flag set the method returns before EditaNota, so the total stays as entered and the
  // call does not put the note into edit.
  if (v_nf_importacao_cat108) return;
  TQuery* n = Nota();
  // Kept outside the try: a failure to enter edit mode reaches the caller instead of being turned
  // into a zero total.
  EditaNota(n);
  try {
    n->FieldByName("VALOR_TOTAL")->SetValue(TotalNotaEntrada(*n));
  } catch (const Exception&) {
    // The total is only a proposal: a value that cannot be read leaves it 0.
    n->FieldByName("VALOR_TOTAL")->SetValue(0);
  }
}

// The total is worked out again each time the field gains focus, so an amount typed earlier is
// replaced on re-entry unless v_nf_importacao_cat108 is set.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ValorTotalEnter(TObject* Sender) { Valor_Total(Sender); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_TotalProdutosEnter(TObject*) {
  TQuery* n = Nota();
  // Taken before the field is zeroed further down; read any later it would be 0. For a note with
  // 1500 in products the member holds 1500 while the field goes to 0, and the exit handler then
  // fills new_total_produtos with what was typed.
  old_total_produtos = NumeroValores(n, "TOTAL_PRODUTOS");
  if (FsolicitarBoletimOcorrencia != 1) return;
  // Only Recusa keeps the zeroing below from running when Q_BO has rows, so it must leave the
  // method and not return.
  if (!Vazio(Q_BO))
    Recusa(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado "
        "na Nota de Entrada ",
        mtWarning);
  EditaNota(n);
  n->FieldByName("TOTAL_PRODUTOS")->SetValue(0);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_TotalProdutosExit(TObject* Sender) {
  TQuery* n = Nota();
  // Leaving the field while merely browsing must change nothing: neither the total nor the item
  // taxes are touched unless the note is being edited.
  if (!EmEdicao(n)) return;
  // A product total of 0 leaves VALOR_TOTAL as it stands; the item taxes are still recalculated
  // below.
  if (NumeroValores(n, "TOTAL_PRODUTOS") > 0) Valor_Total(Sender);
  new_total_produtos = NumeroValores(n, "TOTAL_PRODUTOS");
  // The recalculation takes no arguments, so the old and new product totals have to be in their
  // members before this call.
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_DespesasAcessoriasEnter(TObject*) {
  // Unlike the product total, this field is not cleared on entry; only its former value is
  // remembered for comparison.
  old_despesas_acessorias = NumeroValores(Nota(), "DESPESAS_ACESSORIAS");
}

// Besides running when focus leaves, this is called directly by atualizaDados of the order window
// after it has written DESPESAS_ACESSORIAS. It therefore works from the field of the note and not
// from the text of the control.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit_DespesasAcessoriasExit(TObject* Sender) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  new_despesas_acessorias = NumeroValores(n, "DESPESAS_ACESSORIAS");
  if (NumeroValores(n, "TOTAL_PRODUTOS") > 0) Valor_Total(Sender);
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit(TObject* Sender) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  // Like the expenses handler, this one is also called directly by the order window once it has
  // written DESCONTOS, so the value is taken from the field.
  new_descontos = NumeroValores(n, "DESCONTOS");
  // A discount of the note excludes discounts of its items.
  configurarCampoDesconto("N", 0, 0);
  // The discount rule of the items is set before this, and the total is renewed before the item
  // taxes are recalculated.
  if (NumeroValores(n, "TOTAL_PRODUTOS") > 0) Valor_Total(Sender);
  RecalculaImpostoItens();
}

// ---- item sums and weights ---------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota() {
  TQuery* n = Nota();
  // The sums come from a fresh query on the database and not from the item rows on screen, so item
  // changes must be stored before this method is called.
  auto somas =
      AbreQuery(kSqlSomaItens,
                {{"sequencial_nota_entrada", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  EditaNota(n);
  // The three sums are copied as they come, without the null-to-zero reading used elsewhere here:
  // a null sum makes the header field null.
  n->FieldByName("SUBSTITUICAO_ICMS")->SetValue(somas->FieldByName("VALOR_TOTAL_ICMS_ST")->Value());
  n->FieldByName("FRETE")->SetValue(somas->FieldByName("VALOR_FRETE")->Value());
  n->FieldByName("VALOR_IMPOSTO_IMPORTACAO")
      ->SetValue(somas->FieldByName("VALOR_IMPOSTO_IMPORTACAO")->Value());
  // While the closing recalculates costs the new sums stay in the edited note, unsaved, and
  // storing them is left to the caller.
  if (recalculandoCustoNoFechamento) return;
  Grava();
  // Saving ends the edit, so it is opened again. Callers thus find the note in edit on both ways
  // out of this method.
  EditaNota(n);
}

// Brings the net and gross weights from the stored items into the header. It leaves the note in
// edit and does not save, unlike AtualizaValorNota, so the weights are stored with the next save.
void TF_Nota_Entrada_Detalhe_Novo::PesoNota() {
  TQuery* n = Nota();
  auto pesos =
      AbreQuery(kSqlPesoNota,
                {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  EditaNota(n);
  n->FieldByName("PESO_LIQUIDO")->SetValue(pesos->FieldByName("PESO_LIQUIDO")->Value());
  n->FieldByName("PESO_BRUTO")->SetValue(pesos->FieldByName("PESO_BRUTO")->Value());
}

// ---- company and currency ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(TObject*) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  // The search window is shared by several lookups, so each one sets the SQL, the result column
  // and the word search again. Anything left out would keep the setting of the previous search:
  // the requester lookup, for instance, turns WordSearch on and this one must turn it off.
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaEmpresa);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant empresa = F_PesquisaGlobal->Open();
  // A null result means nothing was chosen; returning here leaves the note out of edit if it was
  // not in it already.
  if (empresa.IsNull()) return;
  EditaNota(Nota());
  Nota()->FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
  // Setting the field from code does not make focus leave the control, so the exit handler is
  // called by hand to check the code and fill the company's name, state and country.
  DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  auto empresa =
      AbreQuery(kSqlEmpresa, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (empresa->IsEmpty()) {
    // The code is cleared before the refusal because Recusa must not return: the lines below read
    // the company row, which does not exist in this case.
    n->FieldByName("CODIGO_EMPRESA")->Clear();
    Recusa("Empresa não permitida ou não cadastrada!", mtError, DBEdit5);
  }
  n->FieldByName("RAZAO_SOCIAL_EMPRESA")->SetValue(empresa->FieldByName("RAZAO_SOCIAL")->Value());
  n->FieldByName("UF_EMPRESA")->SetValue(empresa->FieldByName("UF")->Value());
  n->FieldByName("CODIGO_PAIS")->SetValue(empresa->FieldByName("CODIGO_PAIS")->Value());
  ExibePainelConsultaChave();
  if (Preenchido(n, "CHAVE_ACESSO_NFE")) {
    // The note's access key goes through its own exit handler again, now under the new company.
    // The remembered key and the error mark are reset first, so that the check does not start from
    // what was found under the former one.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_indiceClick(TObject*) {
  if (DBEdit31->CanFocus()) DBEdit31->SetFocus();
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaIndice);
  // The code is the second column of this search, whereas the company search returns its first.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant indice = F_PesquisaGlobal->Open();
  if (indice.IsNull()) return;
  EditaNota(Nota());
  Nota()->FieldByName("CODIGO_INDICE")->SetValue(indice);
  DBEdit31Exit(DBEdit31);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  // An unknown currency is not refused here, unlike an unknown company: the description simply
  // takes whatever the lookup returns.
  n->FieldByName("DESCRICAO_INDICE")
      ->SetValue(BuscaValorCampo("vorta_fin.indice", "descricao", "codigo_indice",
                                 n->FieldByName("CODIGO_INDICE")->Value()));
}

// ---- requester --------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick(TObject*) {
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaSolicitante);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant funcionario = F_PesquisaGlobal->Open();
  if (funcionario.IsNull()) return;
  EditaNota(Nota());
  Nota()->FieldByName("CODIGO_FUNCIONARIO")->SetValue(funcionario);
  DBEdit11Exit(DBEdit11);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(TObject*) {
  TQuery* n = Nota();
  const Variant codigo = n->FieldByName("CODIGO_FUNCIONARIO")->Value();
  const Variant nome =
      BuscaValorCampo("vorta_rh.funcionario", "nome", "codigo_funcionario", codigo);
  // The name is written only while the note is in edit, but the check for an inactive requester
  // further down also runs when the note is just being browsed.
  if (EmEdicao(n)) n->FieldByName("NOME")->SetValue(nome);
  // A blank or unknown code has no name and ends here without a message, since there is no
  // register row whose status could be checked.
  if (nome.IsNull()) return;
  if (EntidadeAtiva(BuscaValorCampo("vorta_rh.funcionario", "id_entidade", "codigo_funcionario",
                                    codigo)) == 0)
    Recusa(
        "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError);
}

// ---- origin note of a complement ----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_NFOrigemClick(TObject*) {
  TQuery* n = Nota();
  if (dbNFOrigem->CanFocus()) dbNFOrigem->SetFocus();
  // The company and partner codes are joined into the SQL text instead of being bound as
  // parameters, so each is read as a number and formatted by NumeroSQL.
  const std::string empresa = NumeroSQL(NumeroValores(n, "CODIGO_EMPRESA"));
  std::string sql;
  // Both lists show the same notes of the company and differ in whose code and name win when a
  // note has both. Supplier mode prefers the supplier and falls back to the customer; customer
  // mode does the reverse.
  if (!modoCliente_) {
    sql =
        "SELECT N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\", "
        "NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) \"Fornecedor\", "
        "NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\", "
        "NVL(F.CGC, C.CGC) \"CGC\" "
        "FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA T, VORTA_MAT.FORNECEDOR F, "
        "VORTA_FIN.CLIENTE C WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA "
        "AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE "
        "AND N.CODIGO_EMPRESA = " +
        empresa;
    // With supplier 120 on the header, the list keeps notes of supplier 120 and also notes that
    // have no supplier but customer 120. With no supplier given, the notes of the whole company
    // are listed.
    if (NumeroValores(n, "CODIGO_FORNECEDOR") != 0)
      sql += " AND NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = " +
             NumeroSQL(NumeroValores(n, "CODIGO_FORNECEDOR"));
  } else {
    sql =
        "SELECT N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\", "
        "NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) \"Cliente\", "
        "NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\" "
        "FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA T, VORTA_MAT.FORNECEDOR F, "
        "VORTA_FIN.CLIENTE C WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA "
        "AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE "
        "AND N.CODIGO_EMPRESA = " +
        empresa;
    if (NumeroValores(n, "CODIGO_CLIENTE") != 0)
      sql += " AND NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = " +
             NumeroSQL(NumeroValores(n, "CODIGO_CLIENTE"));
  }
  // The 5 is the position of "Chave NF" in both SELECTs, and the result is used as the key of the
  // origin note below. A column added before it in either list would make the search return the
  // wrong value.
  const Variant chave = F_PesquisaGlobal5->Open(sql, 5, "", pgWordSearch, 1, 1);
  if (chave.IsNull()) return;
  auto origem = AbreQuery(kSqlNotaOrigem, {{"CHAVE", chave}});
  EditaNota(n);
  n->FieldByName("NOTA_COMPLEMENTO")->SetValue(origem->FieldByName("NOTA_ENTRADA")->Value());
  n->FieldByName("SERIE_COMPLEMENTO")->SetValue(origem->FieldByName("SERIE")->Value());
  if (modoCliente_) {
    // This code comes from the outer join to the customer register, so an origin note whose
    // customer is not registered leaves the field null.
    n->FieldByName("CODIGO_CLIENTE")->SetValue(origem->FieldByName("CLIENTE_CADASTRADO")->Value());
  } else {
    n->FieldByName("CODIGO_FORNECEDOR")
        ->SetValue(origem->FieldByName("FORNECEDOR_CADASTRADO")->Value());
    // This follows the preference of the supplier list: an origin note without supplier but with
    // customer 45 puts 45 in the supplier field.
    const Variant emitente = origem->FieldByName("CODIGO_FORNECEDOR")->IsNull()
                                 ? origem->FieldByName("CODIGO_CLIENTE")->Value()
                                 : origem->FieldByName("CODIGO_FORNECEDOR")->Value();
    n->FieldByName("CODIGO_FORNECEDOR")->SetValue(emitente);
  }
  // Called in both modes, after the partner code is in place, so that its own exit handling works
  // on the new code.
  DBEdit1Exit(DBEdit1);
}

// ---- sales-commission closing --------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_contacorrenteClick(TObject*) {
  TQuery* n = Nota();
  // The search is made for the supplier on the note, so one is required first. The field is handed
  // over for focus only when it is enabled.
  if (!Preenchido(n, "CODIGO_FORNECEDOR"))
    Recusa("Informe o Fornecedor!", mtWarning, DBEdit1->Enabled() ? DBEdit1 : nullptr);
  if (!valida_comissao) return;
  const Variant fechamento = PesquisaFechamentoComissao(*n);
  if (fechamento.IsNull()) return;
  EditaNota(n);
  n->FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetValue(fechamento);
  // A closing picked from the list goes through the same check as a typed one and can still be
  // rejected and cleared there.
  DBEdit_ContaCorrenteAgenteExit(DBEdit_ContaCorrenteAgente);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ContaCorrenteAgenteExit(TObject*) {
  TQuery* n = Nota();
  // The test looks at the text in the control, so an emptied field is left alone and gives no
  // warning.
  if (Trim(DBEdit_ContaCorrenteAgente->Text()).empty() || !valida_comissao) return;
  const std::string aviso = ConfereFechamentoComissao(*n);
  if (aviso.empty()) return;
  // An empty string from the check means the closing is accepted. Otherwise the text is shown with
  // MessageDlg and not Recusa, because the method has to go on to clear the field and return the
  // focus to it.
  MessageDlg(aviso, mtWarning, {mbOK});
  EditaNota(n);
  n->FieldByName("ID_CONTA_CORRENTE_AGENTE")->Clear();
  if (DBEdit_ContaCorrenteAgente->CanFocus()) DBEdit_ContaCorrenteAgente->SetFocus();
}

// ---- freight towns ---------------------------------------------------------------------------

namespace {

// Shared search for both freight towns: it stores the chosen town's id in the given field and
// leaves the note untouched when nothing is chosen.
void PesquisaCidade(TQuery* n, TDBEdit* edit, const char* campo) {
  if (edit->CanFocus()) edit->SetFocus();
  const Variant cidade = F_PesquisaGlobal5->Open(kSqlPesquisaCidade, 1, "", pgWordSearch, 1, 2);
  if (cidade.IsNull()) return;
  EditaNota(n);
  n->FieldByName(campo)->SetValue(cidade);
}

// Writes the name of the town next to its id. The name is renewed only in edit, so browsing a note
// never changes it.
void DescricaoCidade(TQuery* n, const char* campo, const char* descricao) {
  if (!EmEdicao(n)) return;
  n->FieldByName(descricao)->SetValue(BuscaValorCampo("vorta_fin.cidade", "descricao", "id_cidade",
                                                      n->FieldByName(campo)->Value()));
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_OrigemFreteClick(TObject*) {
  PesquisaCidade(Nota(), DBEdit_OrigemFrete, "ORIGEM_FRETE");
  // Runs after a cancelled search as well; it then only looks up the description of the town
  // already on the note.
  DBEdit_OrigemFreteExit(DBEdit_OrigemFrete);
}

void TF_Nota_Entrada_Detalhe_Novo::b_DestinoFreteClick(TObject*) {
  PesquisaCidade(Nota(), DBEdit_DestinoFrete, "DESTINO_FRETE");
  DBEdit_DestinoFreteExit(DBEdit_DestinoFrete);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_OrigemFreteExit(TObject*) {
  DescricaoCidade(Nota(), "ORIGEM_FRETE", "CID_ORIG_DESC");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_DestinoFreteExit(TObject*) {
  DescricaoCidade(Nota(), "DESTINO_FRETE", "CID_DEST_DESC");
}

// ---- dates ----------------------------------------------------------------------------------

// A date of a note issued by the company with occurrence reports stays as
// the reports left it.
void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter(TObject*) {
  TravaDataComBoletins(*Nota(), *Q_BO, FsolicitarBoletimOcorrencia, *DBDateEdit1,
                       "Data de Entrada");
}

// The same lock as on the entry date; only the control and the caption handed to it differ.
void TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter(TObject*) {
  TravaDataComBoletins(*Nota(), *Q_BO, FsolicitarBoletimOcorrencia, *dbDataEmissao,
                       "Data de Emissão");
}

}  // namespace vorta
