// The header fields: their searches and exits, the origin choice and what
// it shows, and the local collection company a user is bound to.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Turns what the user types or picks in the title's header into values of the title's record. A
// search button passes its query to a search form, then Escolhe writes the picked code and, where
// one is given, runs the field's own exit. The exits check codes against the database and fill the
// names shown beside them. The origin group decides which fields, pages and locks apply, and both
// it and the company exit call AplicaLocalCobrancaUsuario. They share the record that Titulo()
// returns, whose editing state decides whether most of the exits do anything.
constexpr const char* kSqlPesquisaEmpresa = R"sql(
select /*PRG #4044*/ codigo_empresa "Código Empresa", razao_social "Razão Social" from vorta_fis.empresa where codigo_empresa in (select * from vorta.empresas_permitidas)
)sql";

// The join to ESPECIE_TITULO_USUARIO lists only the species linked to the user, so a user without
// rows there gets an empty list. The name is compared exactly as stored, and the caller binds it
// trimmed and in upper case.
constexpr const char* kSqlPesquisaEspecie = R"sql(
SELECT /*PRG #4044*/ E.DESCRICAO "Descrição", E.CODIGO_ESPECIE "Código"
  FROM VORTA_FIN.ESPECIE_TITULO E, VORTA_FIN.ESPECIE_TITULO_USUARIO U
 WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
   AND U.USUARIO = :USUARIO
 ORDER BY E.DESCRICAO
)sql";

// The inner join leaves out a supplier whose id_entidade is null or absent from v_entidade, even
// when its situacao is 'A'.
constexpr const char* kSqlPesquisaFornecedor = R"sql(
SELECT /*PRG #4044*/ F.razao_social "Nome", F.codigo_fornecedor "Código", F.cgc "CNPJ", F.nome_fantasia "Nome Fantasia" FROM VORTA_MAT.Fornecedor F, vorta_ven.v_entidade e WHERE F.situacao = 'A' and F.id_entidade = e.id_entidade 
)sql";

// LIKE without wildcards matches the whole name only, so finding a bank by part of its name
// depends on the text bound to :wordsearch carrying them.
constexpr const char* kSqlPesquisaBanco = R"sql(
SELECT /*PRG #4044*/ Nome "Banco", Codigo_Banco "Código" 
  FROM VORTA_FIN.Banco 
 WHERE nome like :wordsearch 
)sql";

constexpr const char* kSqlPesquisaIndice = R"sql(
SELECT /*PRG #4044*/ descricao "Descricao", codigo_indice "Código"
  FROM VORTA_FIN.Indice
)sql";

// A contract may have no supplier of its own. The first NVL then shows the supplier of its type,
// and the last one lets it through for the title's supplier: with :FORNECEDOR 10, a contract with
// a null supplier gives 10 = 10 and is listed, while one of supplier 20 gives 20 = 10 and is not.
// A title without a supplier compares with null, so the list comes out empty.
constexpr const char* kSqlPesquisaContrato = R"sql(
SELECT /*PRG #4044*/ C.CODIGO_EMPRESA "Empresa", C.ID_CONTRATO "Contrato", F.RAZAO_SOCIAL "Fornecedor",
       C.DATA "Emissão", C.DATA_VENCIMENTO "Vencimento", C.VALOR "Valor"
  FROM VORTA_FIN.CONTRATO C, VORTA_FIN.TIPO_CONTRATO T, VORTA_MAT.FORNECEDOR F
 WHERE C.id_tipo_contrato = T.id_tipo_contrato
   AND NVL(C.codigo_fornecedor, T.CODIGO_FORNECEDOR_TIT) = F.codigo_fornecedor
   AND T.tipo IN ('FO','DP','CG')
   AND NVL(C.CODIGO_FORNECEDOR, :FORNECEDOR) = :FORNECEDOR
 ORDER BY C.ID_CONTRATO
)sql";

// The company is not read from the enrolment but reached through SERIE and CURSO, so an enrolment
// is listed under the company of its course. With no company on the title nothing is listed.
constexpr const char* kSqlPesquisaMatricula = R"sql(
SELECT /*PRG #4044*/ M.ID_MATRICULA "Matricula", M.ANO "Ano", P.ID_PESSOA "Código", P.NOME "Aluno",
       M.SITUACAO "Situação"
  FROM VORTA_ACAD.MATRICULA M, VORTA_ACAD.PESSOA P, VORTA_ACAD.SERIE S, VORTA_ACAD.CURSO C
 WHERE m.id_pessoa_matriculada = p.id_pessoa
   AND M.Id_Serie = S.Id_Serie
   AND S.Id_Curso = C.id_curso
   AND C.Codigo_Empresa = :CODIGO_EMPRESA
 ORDER BY P.NOME, M.ANO
)sql";

// The company searches put this same object, as select *, inside an IN, which works only while it
// has a single column. A column added to it would break them, though not this query.
constexpr const char* kSqlEmpresaPermitida = R"sql(
select * from vorta.empresas_permitidas where codigo_empresa = :codigo_empresa
)sql";

// In the WHERE, situacao is the table's column; in the result, the same name holds what the
// function SITUACAO_FORNECEDOR returns. The two can differ, so a row that passes the 'A' filter
// may still come back as "B", which DBEdit2Exit tests for.
constexpr const char* kSqlFornecedorAtivo = R"sql(
SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, 
       VORTA_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade 
  FROM vorta_mat.fornecedor 
 WHERE codigo_fornecedor = :codigo_fornecedor and situacao = 'A' 
)sql";

// The type and supplier conditions match those of the contract search, so a contract picked there
// passes here for the same supplier. Change them together, or the search will offer contracts that
// the exit refuses.
constexpr const char* kSqlContratoDoFornecedor = R"sql(
 select /*PRG #4044*/ id_contrato                 
 from   vorta_fin.contrato      C,                
        vorta_fin.tipo_contrato T                 
 where  C.id_tipo_contrato  = T.id_tipo_contrato  
 and    T.tipo              IN ('FO','DP','CG')    
 and    C.id_contrato       = :p_id_contrato      
 and    NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor       
)sql";

// USER is the user of the database session, not the name from UsuarioAtual() that the species
// queries bind. Both sides are put in upper case, so the case stored in the parameter does not
// matter.
constexpr const char* kSqlLocalCobranca = R"sql(
SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social
  FROM vorta_fin.parametro_local_cobranca p,
       vorta_fis.empresa e
 WHERE p.codigo_empresa_local = e.codigo_empresa
   AND p.codigo_empresa = :codigo_empresa
   AND upper(p.usuario) = upper(USER)
)sql";

// EXISTS keeps one row per species even if the user is linked to it more than once. An empty
// result covers both an unknown code and one the user is not linked to, and DBEdit3Exit treats
// them alike.
constexpr const char* kSqlDescricaoEspecie = R"sql(
SELECT /*PRG #4044*/ E.Descricao FROM VORTA_FIN.ESPECIE_TITULO E
 WHERE E.Codigo_Especie = :CODIGO_ESPECIE
   AND EXISTS (SELECT 1 FROM VORTA_FIN.ESPECIE_TITULO_USUARIO U
                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)
)sql";

// What the title number may not carry, and what stands for it.
std::string LimpaNumero(const std::string& numero) {
  // Accented capitals and small letters have separate entries so that a letter keeps its case. No
  // replacement yields a character that is itself searched for, so the order of the pairs does not
  // matter: "12ª-SÃO$" becomes "12.-SAO.".
  static const std::vector<std::pair<const char*, const char*>> kTrocas = {
      {"$", "."}, {"@", "."}, {"^", "."}, {"`", "."}, {"~", "."}, {"ª", "."}, {"º", "."},
      {"´", "."}, {"À", "A"}, {"Á", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ä", "A"}, {"È", "E"},
      {"É", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"Ì", "I"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"},
      {"Ò", "O"}, {"Ó", "O"}, {"Ô", "O"}, {"Õ", "O"}, {"Ö", "O"}, {"Ù", "U"}, {"Ú", "U"},
      {"Û", "U"}, {"Ü", "U"}, {"à", "a"}, {"á", "a"}, {"â", "a"}, {"ã", "a"}, {"ä", "a"},
      {"è", "e"}, {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"ì", "i"}, {"í", "i"}, {"î", "i"},
      {"ï", "i"}, {"ò", "o"}, {"ó", "o"}, {"ô", "o"}, {"õ", "o"}, {"ö", "o"}, {"ù", "u"},
      {"ú", "u"}, {"û", "u"}, {"ü", "u"}};
  std::string limpo = numero;
  for (const auto& [de, para] : kTrocas) limpo = StringReplace(limpo, de, para, true, false);
  return limpo;
}

}  // namespace

// ---- searches ---------------------------------------------------------------------

namespace {

// Writes the chosen value into the record's column and runs the field's exit.
void Escolhe(TQuery* t, const char* coluna, const Variant& valor,
             const std::function<void()>& saida) {
  // Null means that nothing was chosen: the record is not put in edit, the old value stays and the
  // exit does not run.
  if (valor.IsNull()) return;
  // Edit has to come before the exit as well as before the write, because exits such as
  // DBEdit1Exit do nothing on a record that is not being edited.
  if (!t->Editing()) t->Edit();
  t->FieldByName(coluna)->SetValue(valor);
  // The exit runs after the write because it reads the code back from the record to look up the
  // name.
  if (saida) saida();
}

}  // namespace

// Needs the header's controls and also DBEdit_Banco and b_Banco from the "Documento" tab, so it
// must run after both are built. Each handler follows the same path: give up if the edit cannot
// take the focus, move there, search, and hand the result to Escolhe.
void TF_Titulo_Pagar_Detalhe::LigaPesquisasCabecalho() {
  b_Empresa->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit1->CanFocus()) return;
    DBEdit1->SetFocus();
    // The number after the query matches the place of the code column: 1 here, 2 for the supplier,
    // whose query starts with the name. Reordering a select list means changing this number too.
    Escolhe(Titulo(), "CODIGO_EMPRESA",
            F_PesquisaGlobal5->Open(kSqlPesquisaEmpresa, 1, "", pgWordSearch, 1, 2),
            [this] { DBEdit1Exit(DBEdit1); });
  };
  b_EmpresaLocal->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit7->CanFocus()) return;
    DBEdit7->SetFocus();
    Escolhe(Titulo(), "CODIGO_EMPRESA_LOCAL",
            F_PesquisaGlobal5->Open(kSqlPesquisaEmpresa, 1, "", pgWordSearch, 1, 2),
            [this] { DBEdit7Exit(DBEdit7); });
  };
  b_Especie->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit3->CanFocus()) return;
    DBEdit3->SetFocus();
    // The user name is trimmed and put in upper case exactly as in DBEdit3Exit, so a species
    // offered by this list is also accepted by the exit that runs next.
    Escolhe(Titulo(), "CODIGO_ESPECIE",
            PesquisaLista(kSqlPesquisaEspecie, 2,
                          {{"USUARIO", Variant(UpperCase(Trim(UsuarioAtual())))}}),
            [this] { DBEdit3Exit(DBEdit3); });
  };
  b_Fornecedor->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit2->CanFocus()) return;
    DBEdit2->SetFocus();
    Escolhe(Titulo(), "CODIGO_FORNECEDOR",
            F_PesquisaGlobal5->Open(kSqlPesquisaFornecedor, 2, "", pgWordSearch, 1, 1),
            [this] { DBEdit2Exit(DBEdit2); });
  };
  b_Banco->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit_Banco->CanFocus()) return;
    DBEdit_Banco->SetFocus();
    Escolhe(Titulo(), "CODIGO_BANCO", PesquisaPalavra(kSqlPesquisaBanco, 2),
            [this] { DBEdit_BancoExit(DBEdit_Banco); });
  };
  b_Indice->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit_Indice->CanFocus()) return;
    DBEdit_Indice->SetFocus();
    Escolhe(Titulo(), "CODIGO_INDICE", PesquisaLista(kSqlPesquisaIndice, 2),
            [this] { DBEdit_IndiceExit(DBEdit_Indice); });
  };
  b_Contrato->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit_Contrato->CanFocus()) return;
    // Moving the focus lets the field being left run its exit before the search opens. That
    // matters here because the supplier is read from the record just below.
    DBEdit_Contrato->SetFocus();
    // No exit is passed, so the contract is not checked at the moment of the pick. The focus is
    // already on DBEdit_Contrato, and DBEdit_ContratoExit checks it when the user leaves.
    Escolhe(Titulo(), "ID_CONTRATO",
            F_PesquisaGlobal5->Open(
                kSqlPesquisaContrato, 2, "", pgWordSearch, 1, 1,
                {{"FORNECEDOR", Titulo()->FieldByName("CODIGO_FORNECEDOR")->Value()}}),
            nullptr);
  };
  b_Matricula->OnClick = [this](TObject*) {
    // An edit the title does not let change has nothing to look up.
    if (!DBEdit_Documento->CanFocus()) return;
    DBEdit_Documento->SetFocus();
    const Variant matricula = F_PesquisaGlobal5->Open(
        kSqlPesquisaMatricula, 1, "", pgWordSearch, 1, 1,
        {{"CODIGO_EMPRESA", Titulo()->FieldByName("CODIGO_EMPRESA")->Value()}});
    // The enrolment number goes into DOCUMENTO as text. A null is passed on as it is, since
    // turning it into text would hide from Escolhe that nothing was chosen.
    Escolhe(Titulo(), "DOCUMENTO", matricula.IsNull() ? matricula : Variant(matricula.AsString()),
            nullptr);
  };
  LigaF3(DBEdit_Documento, b_Matricula);
}

// ---- field exits ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(double Empresa, TWinControl* Edit) {
  // The focus goes back to the edit before the throw, as nothing after it would run. The exception
  // also ends the calling exit, so no name is looked up for a company that is not permitted.
  if (AbreQuery(kSqlEmpresaPermitida, {{"codigo_empresa", Variant(Empresa)}})->IsEmpty()) {
    if (Edit && Edit->CanFocus()) Edit->SetFocus();
    throw Exception("Empresa não permitida!");
  }
}

// The order matters: the company is checked first, then AplicaLocalCobrancaUsuario uses the new
// code to find the user's local company, and last the name is filled. A refused company therefore
// changes neither the local company nor the name.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TObject*) {
  TQuery* t = Titulo();
  if (Trim(DBEdit1->Text()).empty() || !t->Editing()) return;
  VerificaEmpresaPermitida(EditNumber(*DBEdit1), DBEdit1);
  AplicaLocalCobrancaUsuario();
  t->FieldByName("RAZAO_SOCIAL_EMPRESA")
      ->SetAsString(BuscaValorCampo("VORTA_FIS.EMPRESA", "Razao_social", "Codigo_Empresa",
                                    t->FieldByName("CODIGO_EMPRESA")->Value())
                        .AsString());
}

// The local collection company must pass the same permission check as the title's company. This
// exit is reached by typing or by the search; a local company set by AplicaLocalCobrancaUsuario
// brings its own name and does not pass through here.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TObject*) {
  TQuery* t = Titulo();
  if (Trim(DBEdit7->Text()).empty() || !t->Editing()) return;
  VerificaEmpresaPermitida(EditNumber(*DBEdit7), DBEdit7);
  t->FieldByName("RAZAO_SOCIAL_LOCAL")
      ->SetValue(BuscaValorCampo("VORTA_FIS.EMPRESA", "Razao_social", "Codigo_Empresa",
                                 t->FieldByName("CODIGO_EMPRESA_LOCAL")->Value()));
}

// Unlike the other code exits, a blank code is not let through while the record is being edited.
// Blank, unknown, not linked to the user or without a description all leave descricao empty and
// take the same refusal.
void TF_Titulo_Pagar_Detalhe::DBEdit3Exit(TObject*) {
  TQuery* t = Titulo();
  if (!t->Editing()) return;
  Variant descricao;
  if (!Trim(DBEdit3->Text()).empty()) {
    auto q = AbreQuery(kSqlDescricaoEspecie,
                       {{"CODIGO_ESPECIE", t->FieldByName("CODIGO_ESPECIE")->Value()},
                        {"USUARIO", Variant(UpperCase(Trim(UsuarioAtual())))}});
    if (!q->IsEmpty()) descricao = q->Fields(0)->Value();
  }
  if (descricao.IsNull() || Trim(descricao.AsString()).empty()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!",
               mtInformation, {mbOK});
    DBEdit3->SetText("");
    t->FieldByName("CODIGO_ESPECIE")->Clear();
    t->FieldByName("DESCRICAO_ESPECIE_TITULO")->Clear();
    // Abort raises a silent exception, so the message above is the only one shown and the
    // description below is not written.
    Abort();
  }
  t->FieldByName("DESCRICAO_ESPECIE_TITULO")->SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TObject*) {
  TQuery* t = Titulo();
  if (!t->Editing()) return;
  const std::string limpo = LimpaNumero(DBEdit4->Text());
  // The cleaned text is written only when it differs from the record, so passing through the field
  // with an unchanged number does not touch it.
  if (limpo != t->FieldByName("NUMERO_TITULO")->AsString())
    t->FieldByName("NUMERO_TITULO")->SetAsString(limpo);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TObject*) {
  TQuery* t = Titulo();
  if (Trim(DBEdit2->Text()).empty() || !t->Editing()) return;
  auto f = AbreQuery(kSqlFornecedorAtivo,
                     {{"codigo_fornecedor", t->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  // No active supplier with this code: the empty name beside the code is the only sign, and the
  // checks below are skipped because there is no row to read.
  if (f->IsEmpty()) {
    t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Clear();
    return;
  }
  t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetValue(f->FieldByName("razao_social")->Value());
  t->FieldByName("CGC_FORNECEDOR")->SetValue(f->FieldByName("cgc")->Value());
  t->FieldByName("TIPO_PESSOA_FORNECEDOR")->SetValue(f->FieldByName("tipo_pessoa")->Value());
  const Variant entidade = f->FieldByName("id_entidade")->Value();
  // A supplier without an entity skips this check. Otherwise the supplier can be active in its own
  // table and still be turned down because its entity is not.
  if (!entidade.IsNull() && EntidadeAtiva(entidade) == 0)
    Recusa(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
        mtError);
  // This reads the function's result, not the column the query filtered by, so a supplier with 'A'
  // in the table can still be stopped here as blocked.
  if (f->FieldByName("situacao")->AsString() == "B") {
    Application().MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado",
                             "Fornecedor bloqueado", MB_ICONWARNING | MB_OK);
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Abort();
  }
}

void TF_Titulo_Pagar_Detalhe::DBEdit_ContratoExit(TObject*) {
  TQuery* t = Titulo();
  // Only origin "T" is checked against the supplier, although RG_OrigemChange can also show the
  // contract for "P". The record's editing state is not tested, as nothing is written here.
  if (t->FieldByName("ORIGEM")->AsString() != "T" || Trim(DBEdit_Contrato->Text()).empty()) return;
  if (AbreQuery(kSqlContratoDoFornecedor,
                {{"p_id_contrato", t->FieldByName("ID_CONTRATO")->Value()},
                 {"p_fornecedor", t->FieldByName("CODIGO_FORNECEDOR")->Value()}})
          ->IsEmpty())
    Recusa("Este contrato não pertence a este fornecedor !", mtWarning, DBEdit_Contrato);
}

void TF_Titulo_Pagar_Detalhe::DBEdit_BancoExit(TObject*) {
  TQuery* t = Titulo();
  // Outside editing the name already loaded with the record stays, and no query is made.
  if (Trim(DBEdit_Banco->Text()).empty() || !t->Editing()) return;
  t->FieldByName("NOME_BANCO")
      ->SetAsString(BuscaValorCampo("VORTA_FIN.Banco", "Nome", "Codigo_Banco",
                                    t->FieldByName("CODIGO_BANCO")->Value())
                        .AsString());
}

void TF_Titulo_Pagar_Detalhe::DBEdit_VencimentoOriginalExit(TObject*) {
  TQuery* t = Titulo();
  // The original due date is only a first suggestion and never replaces a due date already there.
  // With the due date empty, an original of 10 May fills in 10 May; changing the original to 12
  // May later leaves 10 May. A due date the user cannot reach is not filled either.
  if (!DBEdit_Vencimento->CanFocus() || !t->FieldByName("DATA_VENCIMENTO")->IsNull()) return;
  if (t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->IsNull()) return;
  if (!t->Editing()) t->Edit();
  t->FieldByName("DATA_VENCIMENTO")->SetValue(t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
}

namespace {

// A discount limit after the due date is dropped, with the information.
void LimpaDataDescontoPosterior(TQuery* t, TDBEdit* dataDesconto) {
  TField* desconto = t->FieldByName("DATA_DESCONTO");
  TField* vencimento = t->FieldByName("DATA_VENCIMENTO");
  if (desconto->IsNull() || vencimento->IsNull()) return;
  // Dates are compared as day numbers, and the same day is allowed: with a due date of 45000, a
  // limit of 45000 stays and 45001 is cleared.
  if (vencimento->AsFloat() >= desconto->AsFloat()) return;
  MessageDlg(
      "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
      mtInformation, {mbOK});
  if (!t->Editing()) t->Edit();
  desconto->Clear();
  if (dataDesconto->CanFocus()) dataDesconto->SetFocus();
}

}  // namespace

// A missing due date stops here with Abort, because the discount limit can only be compared with a
// date that exists. Moving the due date earlier can therefore clear a limit that was valid before.
void TF_Titulo_Pagar_Detalhe::DBEdit_VencimentoExit(TObject*) {
  TQuery* t = Titulo();
  if (t->FieldByName("DATA_VENCIMENTO")->IsNull()) {
    MessageDlg("Atenção! Informe a data de vencimento! ", mtInformation, {mbOK});
    if (DBEdit_Vencimento->CanFocus()) DBEdit_Vencimento->SetFocus();
    Abort();
  }
  LimpaDataDescontoPosterior(t, DBEdit_DataDesconto);
}

// Serves both the fine and the discount limit. The limit is settled first, so that the net value
// is worked out from the record as it stands after a limit has been dropped.
void TF_Titulo_Pagar_Detalhe::DataDescontoOuMultaExit(TObject*) {
  LimpaDataDescontoPosterior(Titulo(), DBEdit_DataDesconto);
  Calcula_Valor_Liquido();
}

// ---- origin -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TObject*) { oldOrigem = RG_Origem->ItemIndex(); }

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TObject*) {
  TQuery* t = Titulo();
  if (!t->Active()) return;
  const int posicao = RG_Origem->ItemIndex();
  bool notas = false;
  // The cases are positions in the list OrigensDoTitulo builds: 0 is "M", 1 is "T" and 2 is "A",
  // with or without the academic module. Reordering that list would change what this switch does.
  switch (posicao) {
    case 0:
      notas = true;
      DBEdit1->SetEnabled(false);
      // "M" is put in the record at once because AplicaLocalCobrancaUsuario, called further down,
      // reads the origin from the record and not from the radio group.
      if (t->Editing() && t->FieldByName("ORIGEM")->AsString() != "M")
        t->FieldByName("ORIGEM")->SetAsString("M");
      break;
    case 1:
    case 2:
      notas = true;
      DBEdit1->SetEnabled(false);
      break;
    default:
      DBEdit1->SetEnabled(true);
      break;
  }
  TabSheet6->TabVisible = notas;
  // For a saved title under edit this overrides the switch above: the company is open or locked by
  // the replication setting alone, whatever the origin. A title being inserted keeps what the
  // switch decided.
  if (t->State() == dsEdit) {
    const bool replica = ValorOuZero(configuracao_.Valor("utiliza_replicacao_dados")) == 1;
    DBEdit1->SetEnabled(!replica);
    b_Empresa->SetEnabled(!replica);
    DBEdit1->ReadOnly = replica;
  }
  // The colours follow Enabled, so this has to come after both the switch and the replication
  // rule.
  for (TControl* c : std::vector<TControl*>{DBEdit2, DBEdit1})
    c->Color = c->Enabled() ? clWindow : clBtnFace;
  AplicaLocalCobrancaUsuario();
  // Past position 2 the origin keeps no notes. The question is asked only when notes are loaded,
  // and desvincularNotas_ keeps it from being asked again once the user has agreed.
  if (posicao > 2 && Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty() && !desvincularNotas_) {
    if (MessageDlg("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?",
                   mtWarning, mbYesNo) == mrYes) {
      // Let go of when the title is saved, with it; kept when it is not.
      desvincularNotas_ = true;
    } else {
      // oldOrigem is the position stored when the group was entered, so a refusal returns there
      // and not to a position clicked in between.
      RG_Origem->SetItemIndex(oldOrigem);
      if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
    }
  } else if (posicao <= 2) {
    // Back to an origin that keeps its notes: nothing is let go.
    desvincularNotas_ = false;
  }
  // Comes last and reads the group's position afresh, so after a refusal the fields shown match
  // the restored origin and not the one clicked.
  RG_OrigemChange();
}

// Works with the stored letters instead of positions, because "C" is present only with the
// academic module and shifts the ones after it. With nothing selected the letter is empty, so the
// notes page, contract and document are all hidden.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange() {
  const int posicao = RG_Origem->ItemIndex();
  const std::string valor =
      posicao >= 0 && posicao < RG_Origem->Values.Count() ? RG_Origem->Values.Get(posicao) : "";
  const bool notas = valor == "M" || valor == "T" || valor == "A";
  lblEmissao->SetVisible(notas);
  TabSheet6->TabVisible = notas;
  // The contract shows for "T", and for "P" only when the list form has v_CadastroContrato set. In
  // both cases a CONTRATO_CAMBIO other than zero hides it.
  const bool contrato = (valor == "T" || (valor == "P" && lista_ && lista_->v_CadastroContrato)) &&
                        ValorOuZero(Titulo()->FieldByName("CONTRATO_CAMBIO")->Value()) == 0;
  for (TControl* c : std::vector<TControl*>{lblContrato, DBEdit_Contrato, b_Contrato})
    c->SetVisible(contrato);
  for (TControl* c : std::vector<TControl*>{lblDocumento, DBEdit_Documento, b_Matricula})
    c->SetVisible(valor == "C");
}

// Takes the user straight to the contract after choosing "T". CanFocus covers the case where the
// contract is hidden or locked, and the focus then moves on as usual.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TObject*) {
  if (Titulo()->FieldByName("ORIGEM")->AsString() == "T" &&
      ValorOuZero(Titulo()->FieldByName("CONTRATO_CAMBIO")->Value()) == 0 &&
      DBEdit_Contrato->CanFocus())
    DBEdit_Contrato->SetFocus();
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
  if (!lista_ || !lista_->Visible()) return;
  const std::string origem = lista_->Q_TituloPagar->FieldByName("ORIGEM")->AsString();
  if (origem != "D" && origem != "P") return;
  // Position 3 is "D" in both forms of the origin list. The test against Count keeps the loop
  // within the items that exist.
  for (int i = 0; i <= 6 && i < RG_Origem->Items.Count(); ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

// Reopens fields that may have been locked, but only for a forecast in edit whose approval state
// is "N" or "V"; other titles are left as they are.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
  TQuery* t = Titulo();
  if (t->State() != dsEdit || t->FieldByName("ORIGEM")->AsString() != "P") return;
  const std::string situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  if (situacao != "N" && situacao != "V") return;
  for (TControl* c : std::vector<TControl*>{DBEdit_VencimentoOriginal, DBEdit_Vencimento,
                                            DBEdit_Valor, DBEdit4, DBEdit3}) {
    c->SetEnabled(true);
    c->Color = clWindow;
  }
  for (TControl* c :
       std::vector<TControl*>{b_Especie, DBMemo_Observacao, DBMemo_ObservacaoPagFor,
                              B_AdicionaCusto, B_ModificaCusto, B_ExcluiCusto, RG_Origem})
    c->SetEnabled(true);
  for (int i = 0; i <= 6 && i < RG_Origem->Items.Count(); ++i) RG_Origem->SetItemEnabled(i, i == 3);
  // Has to follow the loop, which has just disabled positions 0 and 1. With v_CadastroContrato a
  // forecast can thus also become "M" or "T", not only "D".
  if (lista_ && lista_->v_CadastroContrato) {
    RG_Origem->SetItemEnabled(0, true);
    RG_Origem->SetItemEnabled(1, true);
  }
}

void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {
  TQuery* t = Titulo();
  if (t->FieldByName("ORIGEM")->AsString() != "M") return;
  auto q =
      AbreQuery(kSqlLocalCobranca, {{"codigo_empresa", t->FieldByName("CODIGO_EMPRESA")->Value()}});
  // No local company is tied to this user for the title's company, so the field is open and keeps
  // its value.
  if (q->IsEmpty()) {
    DBEdit7->SetEnabled(true);
    b_EmpresaLocal->SetEnabled(true);
    DBEdit7->Color = clWindow;
    return;
  }
  // An insert takes the user's local company each time, so it follows a change of the title's
  // company. An existing title is filled only when it has none: if the user is bound to 5 and the
  // title holds 7, the 7 stays, yet the field is locked all the same.
  if (t->State() == dsInsert || ValorOuZero(t->FieldByName("CODIGO_EMPRESA_LOCAL")->Value()) == 0) {
    if (!t->Editing()) t->Edit();
    t->FieldByName("CODIGO_EMPRESA_LOCAL")
        ->SetValue(q->FieldByName("codigo_empresa_local")->Value());
    t->FieldByName("RAZAO_SOCIAL_LOCAL")->SetValue(q->FieldByName("razao_social")->Value());
  }
  DBEdit7->SetEnabled(false);
  b_EmpresaLocal->SetEnabled(false);
  DBEdit7->Color = clMenu;
}

}  // namespace vorta
