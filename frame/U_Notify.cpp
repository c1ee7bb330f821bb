/*
 * Prepares e-mail notifications and writes them to the database; it mails nothing itself.
 * gerenciarNotificacoes fills one recipient row per entity with the addresses that suit the
 * process, the clerk then edits text, ticks and attachments, and btnEnviarClick builds one
 * TNotificacoes per ticked row. That list is checked as a whole, its new addresses are kept, and
 * notificar inserts each notification with its tags replaced and its files as blobs. The caller's
 * entity list is borrowed from the first step to the last and must outlive both; attachments are
 * held as paths and read when they are inserted.
 */
#include "frame/U_Notify.h"

#include <cmath>
#include <cstdio>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/FonteDados.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasSistema.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/os/Files.h"

namespace vorta {

TF_Notify* F_Notify = nullptr;

namespace {

// The tag whose value notificar replaces with the names of the attached files. An entity without
// this tag gets no such list in its text.
constexpr const char* kListaAnexo = "<LISTA_ANEXO>";

// ---- statements -------------------------------------------------------------------

// The recipients' grid starts empty; the caller's entities fill it.
constexpr const char* kSqlDestinatarios = R"sql(
SELECT 0 SELECIONADO, E.ID_ENTIDADE ID_ENTIDADE, E.CODIGO_ENTIDADE CODIGO_CLIENTE,
       e.nome RAZAO_SOCIAL, e.e_mail EMAIL
  FROM vorta_ven.entidade e
 WHERE 1 = 2
)sql";

// The process's default sender first, then the user's own addresses.
constexpr const char* kSqlRemetentes = R"sql(
SELECT 1 ORDEM, P.REMETENTE_DEFAULT REMETENTE_DEFAULT
  FROM VORTA.PROCESSO_NOTIFICACAO P
 WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO
UNION
SELECT 2 ORDEM, EE.EMAIL REMETENTE_DEFAULT
  FROM VORTA_VEN.ENTIDADE_EMAIL EE, VORTA_RH.FUNCIONARIO F
 WHERE EE.ID_ENTIDADE = F.ID_ENTIDADE
   AND TRIM(F.USERNAME) = TRIM(:USUARIO)
 ORDER BY ORDEM
)sql";

// The outer join returns a row even for an entity with no address, so it still appears among the
// recipients with an empty e-mail. An address without a kind counts as 'PE', and the order of the
// keys fixes the order in which addresses are joined.
constexpr const char* kSqlEmailsDaEntidade = R"sql(
select e.codigo_entidade, e.nome, ee.email, nvl(ee.tipo_mail, 'PE') tipo_mail
  from vorta_ven.entidade e, vorta_ven.entidade_email ee
 where e.id_entidade = ee.id_entidade (+)
   and e.id_entidade = :id_entidade
 order by ee.id_entidade_email
)sql";

// The notification is kept at once, whatever else is under way: the block
// commits as the sending service expects to find it.
constexpr const char* kSqlInsereNotificacao = R"sql(
begin
  insert into vorta.notificacao (id_notificacao, id_processo_notificacao, data_criacao,
    usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela,
    chave, codigo_empresa)
  values (:id_notificacao, :id_processo_notificacao, sysdate,
    trim(user), :tipo, :remetente, :destinatario, :assunto, :mensagem, 0, :tabela,
    :chave, :codigo_empresa);
  commit;
end;
)sql";

// ID_NOTIFICACAO is the number notificar drew for the notification, which has to be inserted
// before its files.
constexpr const char* kSqlInsereAnexo = R"sql(
INSERT INTO vorta.notificacao_anexo (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (VORTA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)
)sql";

// Upper and lower case do not matter, but the kind does: an address the entity holds under another
// kind is not found here, and cadastrarEmails then adds it again under the kind of the process.
constexpr const char* kSqlLocalizaEmailEntidade = R"sql(
SELECT 1
  FROM VORTA_VEN.ENTIDADE_EMAIL
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND TIPO_MAIL = :TIPO_EMAIL
   AND LOWER(EMAIL) = LOWER(:EMAIL)
)sql";

// An address typed for an entity is kept for it at once.
constexpr const char* kSqlInsereEmailEntidade = R"sql(
BEGIN
  INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
  VALUES (VORTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL);
  COMMIT;
END;
)sql";

// The search over the process's ready texts; the process key follows.
constexpr const char* kSqlPesquisaAutoTexto = R"sql(
select id_auto_texto "Código", assunto "Assunto", mensagem "Mensagem"
  from vorta.auto_texto
 where id_processo_notificacao = )sql";

// The search over the client's addresses; the client's code and the kind
// of address left out follow.
constexpr const char* kSqlPesquisaEmailCliente = R"sql(
select ee.email "Email",
       decode(ee.tipo_mail, 'FI', 'Financeiro', 'FA', 'Faturamento', 'CO', 'Comercial',
              'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras',
              'Transferencia de Arquivos') "Tipo de Email"
  from vorta_ven.entidade_email ee, vorta_ven.entidade e
 where ee.id_entidade = e.id_entidade
   and e.codigo_entidade = )sql";

// Characters that mail servers refuse in an address, or that were typed by
// mistake for a separator.
const std::u16string& CaracteresInvalidos() {
  // Kept as UTF-16 because an accented letter takes more than one byte in UTF-8; here each
  // character is one unit and EmailValido can look it up by itself. Converted once, at the first
  // call.
  static const std::u16string caracteres =
      Utf8ToUtf16("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
  return caracteres;
}

// Joins an address that was broken over two lines, before cadastrarEmails splits the list at ';'.
std::string RemoveQuebras(const std::string& texto) {
  std::string limpo;
  for (char c : texto)
    if (c != '\r' && c != '\n') limpo += c;
  return limpo;
}

// Appends an address to a ";"-separated list (or makes it the list).
std::string AcrescentaEmail(const std::string& lista, const std::string& email) {
  // An empty address adds nothing, so no stray ';' enters the list, which validarListaDeEmail
  // would refuse. "A" with "B" gives "A;B"; an empty list with "B" gives "B".
  if (email.empty()) return lista;
  return lista.empty() ? email : lista + ";" + email;
}

// Copies the name, path and size but not the contents: the file is opened in notificar, so it must
// still be at that path when the notifications are sent. The entity is given apart, so that one
// file can be tied to another entity than its source.
std::unique_ptr<TAnexo> CopiaAnexo(const TAnexo& anexo, const Variant& idEntidade) {
  auto copia = std::make_unique<TAnexo>();
  copia->nomeArquivo = anexo.nomeArquivo;
  copia->caminhoArquivo = anexo.caminhoArquivo;
  copia->tamanhoArquivo = anexo.tamanhoArquivo;
  copia->idEntidade = idEntidade;
  return copia;
}

// Ids are compared as numbers. A null matches nothing, not even another null, so two entities
// without a key are never taken for the same one.
bool MesmoId(const Variant& a, const Variant& b) {
  return !a.IsNull() && !b.IsNull() && a.AsFloat() == b.AsFloat();
}

}  // namespace

// ---- entities, tags and the checks on texts -------------------------------------

TEntidade::TEntidade() : ListaTags(std::make_unique<TListaObjetos<TTag>>()) {}

bool TEntidade::adicionarTag(std::unique_ptr<TTag> Tag) {
  if (!ListaTags) ListaTags = std::make_unique<TListaObjetos<TTag>>();
  // The name is read before Tag is moved into the list, as Tag is empty after that. It is also the
  // key under which notificar finds the tag of the attached files with IndexOf.
  std::string nome = Tag->variavel.AsString();
  ListaTags->AddObject(nome, std::move(Tag));
  return false;
}

bool TEntidade::adicionarTag(const Variant& Variavel, const Variant& Valor) {
  auto tag = std::make_unique<TTag>();
  tag->variavel = Variavel;
  tag->valor = Valor;
  return adicionarTag(std::move(tag));
}

// Copies the tags one by one into new objects. notificar writes the names of the files into a
// tag's value, and with shared tags that change would reach the caller's entity.
std::unique_ptr<TEntidade> TEntidade::Copia() const {
  auto copia = std::make_unique<TEntidade>();
  copia->idEntidade = idEntidade;
  if (ListaTags)
    for (int i = 0; i < ListaTags->Count(); ++i)
      copia->adicionarTag(ListaTags->Objects(i)->variavel, ListaTags->Objects(i)->valor);
  return copia;
}

TNotificacoes::TNotificacoes()
    : ListaAnexos(std::make_unique<TListaObjetos<TAnexo>>()),
      Entidade(std::make_unique<TEntidade>()) {}

// Judges the form alone: at least 8 characters, none of the refused ones, exactly one '@', at
// least one dot, neither of these at an end, and no dot next to the '@'. The ';' is itself a
// refused character, so a joined list has to be split before its addresses are tested.
bool EmailValido(const std::string& Email) {
  const std::u16string email = Utf8ToUtf16(Email);
  if (email.size() < 8) return false;
  size_t arrobas = 0, pontos = 0;
  for (char16_t c : email) {
    if (c == u'@') ++arrobas;
    if (c == u'.') ++pontos;
    if (CaracteresInvalidos().find(c) != std::u16string::npos) return false;
  }
  if (arrobas != 1 || pontos == 0) return false;
  auto extremo = [](char16_t c) { return c == u'.' || c == u'@'; };
  if (extremo(email.front()) || extremo(email.back())) return false;
  return email.find(u".@") == std::u16string::npos && email.find(u"@.") == std::u16string::npos;
}

// Replaces each tag's name by its value, in list order, on a copy of the text. Each tag works on
// the result of the one before: with X worth "Y1" and then Y worth "2", the text "X" becomes "Y1"
// and then "21". A null list returns the text unchanged, and a tag with an empty name is passed
// over.
std::string SubstituiVariavelMensagem(const TListaObjetos<TTag>* ListaTags,
                                      const std::string& mensagemOriginal) {
  std::string mensagem = mensagemOriginal;
  if (!ListaTags) return mensagem;
  for (int i = 0; i < ListaTags->Count(); ++i) {
    const TTag* tag = ListaTags->Objects(i);
    const std::string variavel = tag->variavel.AsString();
    if (!variavel.empty())
      mensagem = StringReplace(mensagem, variavel, tag->valor.AsString(), true, true);
  }
  return mensagem;
}

// ---- the form -----------------------------------------------------------------------

TF_Notify::TF_Notify(TComponent* owner)
    : TF_Single_Form5(owner), listaAnexos(std::make_unique<TListaObjetos<TAnexo>>()) {
  Caption = "Notificação";
  Width = 680;
  Height = 620;

  btnEnviar = make<TSpeedButton>(this, "btnEnviar", ToolBar1);
  btnEnviar->Width = 65;
  btnEnviar->Height = 26;
  btnEnviar->Flat = true;
  btnEnviar->Caption = "&Enviar";
  btnEnviar->Hint = "Enviar Notificação";
  btnEnviar->ShowHint = true;
  btnEnviar->OnClick = [this](TObject* s) { btnEnviarClick(s); };

  // ---- queries
  qryDestinatario = QueryDaTela(this, "qryDestinatario", kSqlDestinatarios);
  // The ticks and addresses posted to this query stay in its cache, since no update is applied
  // from here: the rows are a work list, and editing an e-mail in the grid does not change the
  // entity.
  qryDestinatario->CachedUpdates = true;
  // Several addresses may be joined with ";": the list can outgrow one column.
  qryDestinatario->SetFieldType("EMAIL", ftString, 4000);
  dsDestinatario = FonteDe(this, "dsDestinatario", qryDestinatario);

  qryRemetente = QueryDaTela(this, "qryRemetente", kSqlRemetentes);
  dsRemetente = FonteDe(this, "dsRemetente", qryRemetente);

  qryEntidade = QueryDaTela(this, "qryEntidade", kSqlEmailsDaEntidade);

  qryInserirNotificacoes = QueryDaTela(this, "qryInserirNotificacoes", kSqlInsereNotificacao);

  qryInserirAnexoNotificacao = QueryDaTela(this, "qryInserirAnexoNotificacao", kSqlInsereAnexo);

  qryLocalizaEmailEntidade =
      QueryDaTela(this, "qryLocalizaEmailEntidade", kSqlLocalizaEmailEntidade);

  qryInserirEmailEntidade = QueryDaTela(this, "qryInserirEmailEntidade", kSqlInsereEmailEntidade);

  // ---- sender, subject, message
  pnlRemetente = make<TPanel>(this, "pnlRemetente", this);
  pnlRemetente->Align = alTop;
  pnlRemetente->Height = 130;
  lblRemetente = make<TLabel>(this, "lblRemetente", pnlRemetente);
  lblRemetente->Caption = "Remetente";
  cmbRemetente = make<TDBLookupComboBox>(this, "cmbRemetente", pnlRemetente);
  // The key and the shown field are the same column, so the combo's key value is the sender's
  // address itself, and btnEnviarClick can take it as the remetente.
  cmbRemetente->ListSource = dsRemetente;
  cmbRemetente->KeyField = "REMETENTE_DEFAULT";
  cmbRemetente->ListField = "REMETENTE_DEFAULT";
  lblAssunto = make<TLabel>(this, "lblAssunto", pnlRemetente);
  lblAssunto->Caption = "Assunto";
  edtAssunto = make<TEdit>(this, "edtAssunto", pnlRemetente);
  btnLocalizarAssunto = make<TSpeedButton>(this, "btnLocalizarAssunto", pnlRemetente);
  btnLocalizarAssunto->Hint = "Selecionar o Assunto";
  btnLocalizarAssunto->ShowHint = true;
  btnLocalizarAssunto->OnClick = [this](TObject* s) { btnLocalizarAssuntoClick(s); };
  lblMensagem = make<TLabel>(this, "lblMensagem", this);
  lblMensagem->Caption = "Mensagem";
  meMensagens = make<TMemo>(this, "meMensagens", this);
  meMensagens->Height = 248;

  // ---- recipients
  gbDestinatarios = make<TGroupBox>(this, "gbDestinatarios", this);
  gbDestinatarios->Caption = "Destinatários";
  grdDestinatario = make<TcxGrid>(this, "grdDestinatario", gbDestinatarios);
  grdDestinatario->Align = alClient;
  grdDestinatarioDBTableView1 = make<TcxGridDBTableView>(this, "grdDestinatarioDBTableView1");
  grdDestinatario->AddLevel(grdDestinatarioDBTableView1);
  grdDestinatarioDBTableView1->DataController.SetDataSource(dsDestinatario);
  grdDestinatarioDBTableView1->OptionsView.GroupByBox = false;
  grdDestinatarioSELECIONADO =
      grdDestinatarioDBTableView1->CreateColumn("grdDestinatarioSELECIONADO");
  // The values of the check box must stay 1 and 0: MarcaDestinatarios writes them, and
  // btnEnviarClick counts a row as chosen only when it holds 1.
  grdDestinatarioSELECIONADO->DataBinding.FieldName = "SELECIONADO";
  grdDestinatarioSELECIONADO->Properties.CheckBox = true;
  grdDestinatarioSELECIONADO->Properties.ValueChecked = "1";
  grdDestinatarioSELECIONADO->Properties.ValueUnchecked = "0";
  grdDestinatarioCODIGO_CLIENTE =
      grdDestinatarioDBTableView1->CreateColumn("grdDestinatarioCODIGO_CLIENTE");
  grdDestinatarioCODIGO_CLIENTE->Caption = "Código";
  grdDestinatarioCODIGO_CLIENTE->DataBinding.FieldName = "CODIGO_CLIENTE";
  grdDestinatarioCODIGO_CLIENTE->Options.Editing = false;
  grdDestinatarioCODIGO_CLIENTE->Properties.ReadOnly = true;
  grdDestinatarioRAZAO_SOCIAL =
      grdDestinatarioDBTableView1->CreateColumn("grdDestinatarioRAZAO_SOCIAL");
  grdDestinatarioRAZAO_SOCIAL->Caption = "Razão Social";
  grdDestinatarioRAZAO_SOCIAL->DataBinding.FieldName = "RAZAO_SOCIAL";
  grdDestinatarioRAZAO_SOCIAL->Options.Editing = false;
  grdDestinatarioRAZAO_SOCIAL->Properties.ReadOnly = true;
  grdDestinatarioEMAIL = grdDestinatarioDBTableView1->CreateColumn("grdDestinatarioEMAIL");
  grdDestinatarioEMAIL->Caption = "e-mail";
  // Unlike the code and the name, this column can be edited, so its text may hold anything the
  // clerk types; validarListaDeEmail judges it before sending.
  grdDestinatarioEMAIL->DataBinding.FieldName = "EMAIL";

  pnlBotoesDestinatario = make<TPanel>(this, "pnlBotoesDestinatario", gbDestinatarios);
  pnlBotoesDestinatario->Align = alRight;
  btnEmailDestinatario = make<TSpeedButton>(this, "btnEmailDestinatario", pnlBotoesDestinatario);
  btnEmailDestinatario->OnClick = [this](TObject* s) { btnEmailDestinatarioClick(s); };
  b_SelecionarTodos = make<TSpeedButton>(this, "b_SelecionarTodos", pnlBotoesDestinatario);
  b_SelecionarTodos->Caption = "Selecionar Todos";
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos = make<TSpeedButton>(this, "b_DesmarcarTodos", pnlBotoesDestinatario);
  b_DesmarcarTodos->Caption = "Desmarcar Todos";
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao = make<TSpeedButton>(this, "b_InverterSelecao", pnlBotoesDestinatario);
  b_InverterSelecao->Caption = "Inverter Seleção";
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };

  // ---- attachments
  pnlAnexo = make<TPanel>(this, "pnlAnexo", this);
  pnlAnexo->Align = alBottom;
  pnlAnexo->Caption = "Anexo";
  lvAnexos = make<TListView>(this, "lvAnexos", pnlAnexo);
  lvAnexos->Columns = {{"Arquivo", 300}, {"Tamanho", 90}};
  lvAnexos->OnDblClick = [this](TObject* s) { lvAnexosDblClick(s); };
  btnAnexarArquivo = make<TSpeedButton>(this, "btnAnexarArquivo", pnlAnexo);
  btnAnexarArquivo->Caption = "Anexar Arquivo";
  btnAnexarArquivo->OnClick = [this](TObject* s) { btnAnexarArquivoClick(s); };
  btnRemoverAnexo = make<TSpeedButton>(this, "btnRemoverAnexo", pnlAnexo);
  btnRemoverAnexo->Caption = "Remover Anexo";
  btnRemoverAnexo->OnClick = [this](TObject* s) { btnRemoverAnexoClick(s); };
  opdCaminhoDocumento = make<TOpenDialog>(this, "opdCaminhoDocumento");
  opdCaminhoDocumento->Filter = "*.*";
}

TF_Notify::~TF_Notify() {
  // The search dialog made here goes with this form: the global must not
  // outlive it.
  if (pesquisaCriada_ && F_PesquisaGlobal2 == pesquisaCriada_) F_PesquisaGlobal2 = nullptr;
  if (F_Notify == this) F_Notify = nullptr;
}

void TF_Notify::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // The search dialog is shared through a global. One is made here only if there is none, and it
  // is remembered in pesquisaCriada_ so that the destructor clears the global for this dialog and
  // leaves alone one that belongs to others.
  if (!F_PesquisaGlobal2) {
    F_PesquisaGlobal2 = make<TF_PesquisaGlobal2>(this, "F_PesquisaGlobal2");
    pesquisaCriada_ = F_PesquisaGlobal2;
  }
  // FormDestroy drops the list, so it is made again here if the form is created anew;
  // adicionarAnexo and FormShow use it without testing for null.
  if (!listaAnexos) listaAnexos = std::make_unique<TListaObjetos<TAnexo>>();
}

void TF_Notify::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The view is rebuilt from listaAnexos, because adicionarAnexo changes the list alone: files the
  // caller attached before the form is shown appear at this point. Clearing first keeps a second
  // showing from listing them twice.
  lvAnexos->Clear();
  for (int i = 0; i < listaAnexos->Count(); ++i) MostraAnexo(*listaAnexos->Objects(i));
}

void TF_Notify::FormDestroy(TObject* Sender) {
  TF_Single_Form5::FormDestroy(Sender);
  listaAnexos.reset();
}

std::string TF_Notify::TipoEmailProcesso(const std::string& Outro) const {
  if (idProcesso == 1) return "FI";
  if (idProcesso == 2) return "CP";
  return Outro;
}

void TF_Notify::MostraAnexo(const TAnexo& Anexo) {
  TListItem* item = lvAnexos->Add();
  item->Caption = Anexo.nomeArquivo.AsString();
  item->SubItems.Add(Anexo.tamanhoArquivo.AsString());
}

// ---- preparing -------------------------------------------------------------------------

void TF_Notify::gerenciarNotificacoes(const std::string& tabela, TListaEntidades* ListaEntidade,
                                      bool vExibiListaAnexos, double vCodigoEmpresa,
                                      double idTipoProcesso) {
  idProcesso = idTipoProcesso;
  vTabela = tabela;
  codigoEmpresa = vCodigoEmpresa;
  pnlAnexo->SetVisible(vExibiListaAnexos);
  // Without the attachments panel the message takes over its room: 130 more, from 248 to 378.
  meMensagens->Height = vExibiListaAnexos ? 248 : 378;

  // Opening the query again empties the grid, as its statement returns no rows, so recipients of
  // an earlier call do not remain.
  qryDestinatario->Close();
  qryDestinatario->Open();

  qryRemetente->Close();
  qryRemetente->ParamByName("ID_PROCESSO").SetAsFloat(idProcesso);
  qryRemetente->ParamByName("USUARIO").SetAsString(Trim(UsuarioAtual()));
  qryRemetente->Open();
  // The sort puts the process's default sender on the first row and the user's own addresses after
  // it, so the combo starts on the default. With no row at all it starts on null, and sending is
  // refused until a sender is chosen.
  qryRemetente->First();
  cmbRemetente->SetKeyValue(qryRemetente->IsEmpty()
                                ? Variant()
                                : qryRemetente->FieldByName("REMETENTE_DEFAULT")->Value());

  const std::string tipo = TipoEmailProcesso("");
  if (ListaEntidade) {
    for (int i = 0; i < ListaEntidade->Count(); ++i) {
      const TEntidade* entidade = ListaEntidade->Objects(i);
      // The entity's own id comes first; without an entity, or with a null id, the text of the
      // list item is read as the id. An item whose text is not a number raises here and ends the
      // preparation.
      Variant id = entidade && !entidade->idEntidade.IsNull()
                       ? entidade->idEntidade
                       : Variant(StrToFloat(Trim(ListaEntidade->Strings(i))));
      qryEntidade->Close();
      qryEntidade->ParamByName("id_entidade").SetAsFloat(id.AsFloat());
      qryEntidade->Open();
      // The first address row creates the entity's line, even when its address does not suit the
      // process; later rows only join their address to that line. In process 1, an entity with A
      // of kind FI, B of kind PE and C of kind FI gets one line with "A;C".
      bool primeira = true;
      for (; !qryEntidade->Eof(); qryEntidade->Next()) {
        // With an empty tipo no address fits: the line is created with a blank e-mail for the
        // clerk to fill.
        const bool tipoServe =
            !tipo.empty() && qryEntidade->FieldByName("TIPO_MAIL")->AsString() == tipo;
        const std::string email = qryEntidade->FieldByName("EMAIL")->AsString();
        if (primeira) {
          qryDestinatario->Append();
          qryDestinatario->FieldByName("SELECIONADO")->SetAsInteger(1);
          qryDestinatario->FieldByName("CODIGO_CLIENTE")
              ->SetValue(qryEntidade->FieldByName("CODIGO_ENTIDADE")->Value());
          qryDestinatario->FieldByName("RAZAO_SOCIAL")
              ->SetValue(qryEntidade->FieldByName("NOME")->Value());
          qryDestinatario->FieldByName("ID_ENTIDADE")->SetAsFloat(id.AsFloat());
          if (tipoServe) qryDestinatario->FieldByName("EMAIL")->SetAsString(email);
          qryDestinatario->Post();
          primeira = false;
        } else if (tipoServe && !email.empty()) {
          TField* campo = qryDestinatario->FieldByName("EMAIL");
          qryDestinatario->Edit();
          // The line just posted is still the current one, so the address joins the right entity.
          // Moving in qryDestinatario inside this loop would break that.
          campo->SetAsString(AcrescentaEmail(campo->AsString(), email));
          qryDestinatario->Post();
        }
      }
      qryEntidade->Close();
    }
    qryDestinatario->First();
  }
  // Only the pointer is kept. btnEnviarClick reads the tags through it later, so the caller may
  // not free the list before then; null is accepted and means that no tags are replaced.
  ListaEntidades = ListaEntidade;
}

// The file name alone is the key, whatever its folder: with "C:\a\nota.pdf" attached,
// "C:\b\nota.pdf" is refused with a warning and the answer is false. Removing and opening a file
// look it up by the name shown, so two equal names could not be told apart. The list keeps its own
// copy, and the caller still has to show it with MostraAnexo.
bool TF_Notify::adicionarAnexo(const TAnexo& Anexo, const Variant& idEntidade) {
  const std::string nome = Anexo.nomeArquivo.AsString();
  if (listaAnexos->IndexOf(nome) >= 0) {
    MessageDlg("ATENÇÃO: O Arquivo \" " + nome + "\" já foi anexado. Por favor verifique.",
               mtWarning, {mbOK}, 0);
    return false;
  }
  listaAnexos->AddObject(nome, CopiaAnexo(Anexo, idEntidade));
  return true;
}

// ---- the clerk's tools -----------------------------------------------------------------

void TF_Notify::btnLocalizarAssuntoClick(TObject*) {
  // The search statement ends at its comparison and the process number completes it. The same
  // number limits the two lookups below, so the subject and the message come from a text of this
  // process.
  const std::string processo = NumeroSQL(idProcesso);
  Variant escolhido =
      F_PesquisaGlobal2->Open(kSqlPesquisaAutoTexto + processo, 1, pgWordSearch, 3, 2);
  if (escolhido.IsNull()) return;
  const std::string condicao = "id_processo_notificacao = " + processo;
  // The chosen subject replaces the one typed, while the message is added after the lines already
  // there.
  edtAssunto->SetText(
      BuscaValorCampo("vorta.auto_texto", "assunto", "id_auto_texto", escolhido, condicao)
          .AsString());
  meMensagens->Lines.Add(
      BuscaValorCampo("vorta.auto_texto", "mensagem", "id_auto_texto", escolhido, condicao)
          .AsString());
}

void TF_Notify::btnEmailDestinatarioClick(TObject*) {
  qryDestinatario->CheckBrowseMode();
  if (qryDestinatario->IsEmpty()) return;
  qryDestinatario->Edit();
  // Both values come from the program (a code read from the database and a
  // fixed kind), never from typing.
  const std::string codigo = NumeroSQL(qryDestinatario->FieldByName("CODIGO_CLIENTE")->AsFloat());
  const std::string tipo = TipoEmailProcesso("TODOS");
  Variant escolhido = F_PesquisaGlobal2->Open(
      kSqlPesquisaEmailCliente + codigo + " and nvl(ee.tipo_mail, ' ') <> '" + tipo + "'", 1,
      pgWordSearch, 1, 1);
  // A field can be written only while the row is in edit. If the edit ended while the search was
  // open, it is started again here.
  if (qryDestinatario->State() == dsBrowse) qryDestinatario->Edit();
  if (!escolhido.IsNull()) {
    TField* campo = qryDestinatario->FieldByName("EMAIL");
    // The chosen address is added to those already on the line and does not replace them.
    campo->SetAsString(AcrescentaEmail(campo->AsString(), escolhido.AsString()));
  }
  qryDestinatario->Post();
}

// Modo 1 ticks every recipient, 0 clears every tick, -1 swaps each.
void TF_Notify::MarcaDestinatarios(int Modo) {
  // Settles an edit the clerk left open in the grid before the rows are walked.
  qryDestinatario->CheckBrowseMode();
  if (qryDestinatario->IsEmpty()) return;
  // The walk moves the current row, so the clerk's place is marked first and restored at the end.
  // The controls are off meanwhile, to keep the grid from following each step, and are turned on
  // again on the error path too; otherwise the grid would stay frozen.
  TBookmark marca = qryDestinatario->GetBookmark();
  qryDestinatario->DisableControls();
  try {
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
      TField* campo = qryDestinatario->FieldByName("SELECIONADO");
      const int atual = campo->AsInteger();
      // Modo -1 turns 1 into 0 and anything else into 1. A row that already has the wanted value
      // is skipped without an edit.
      const int novo = Modo < 0 ? (atual == 1 ? 0 : 1) : Modo;
      if (novo == atual) continue;
      qryDestinatario->Edit();
      campo->SetAsInteger(novo);
      qryDestinatario->Post();
    }
    qryDestinatario->GotoBookmark(marca);
  } catch (...) {
    qryDestinatario->EnableControls();
    throw;
  }
  qryDestinatario->EnableControls();
}

void TF_Notify::b_SelecionarTodosClick(TObject*) { MarcaDestinatarios(1); }
void TF_Notify::b_DesmarcarTodosClick(TObject*) { MarcaDestinatarios(0); }
void TF_Notify::b_InverterSelecaoClick(TObject*) { MarcaDestinatarios(-1); }

void TF_Notify::btnAnexarArquivoClick(TObject*) {
  if (!opdCaminhoDocumento->Execute()) return;
  const std::string caminho = opdCaminhoDocumento->FileName;
  if (!FileExists(caminho)) return;
  TAnexo anexo;
  anexo.nomeArquivo = ExtractFileName(caminho);
  anexo.caminhoArquivo = caminho;
  anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
  // Entity 0 means the file is for everyone: notificar puts it in each notification. The file is
  // shown only if it was accepted, which keeps the view and the list in step.
  if (adicionarAnexo(anexo, Variant(0.0))) MostraAnexo(anexo);
}

void TF_Notify::btnRemoverAnexoClick(TObject*) {
  TListItem* item = lvAnexos->Selected();
  if (!item) return;
  // The two lists are matched by file name and not by position.
  const int indice = listaAnexos->IndexOf(item->Caption);
  if (indice >= 0) listaAnexos->Delete(indice);
  lvAnexos->Delete(item->Index);
}

void TF_Notify::lvAnexosDblClick(TObject*) {
  TListItem* item = lvAnexos->Selected();
  if (!item) return;
  const int indice = listaAnexos->IndexOf(item->Caption);
  if (indice < 0) return;
  // Told when it cannot be opened, and where the file is.
  AbreArquivo(listaAnexos->Objects(indice)->caminhoArquivo.AsString());
}

// ---- sending -----------------------------------------------------------------------------

void TF_Notify::btnEnviarClick(TObject*) {
  // Nothing is built or written before the clerk confirms.
  if (MessageDlg("Deseja Enviar as Notificações?", mtConfirmation, mbYesNo, 0) == mrNo) return;
  try {
    qryDestinatario->CheckBrowseMode();
    // A first walk looks for one ticked row, so that without a recipient the form stays open for
    // the clerk to choose one. The second walk builds the notifications.
    bool algum = false;
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next())
      if (qryDestinatario->FieldByName("SELECIONADO")->AsInteger() == 1) algum = true;
    if (!algum) {
      MessageDlg("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.",
                 mtWarning, {mbOK}, 0);
      return;
    }

    listaNotificacoes = std::make_unique<TListaNotificacoes>();
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
      if (qryDestinatario->FieldByName("SELECIONADO")->AsInteger() != 1) continue;
      auto nova = std::make_unique<TNotificacoes>();
      // Points at the object that nova owns. It stays valid after nova is moved into the list,
      // since the object itself does not move, and is set to null before the list is freed.
      notificacoes = nova.get();
      const Variant idEntidade = qryDestinatario->FieldByName("ID_ENTIDADE")->Value();
      notificacoes->assunto = edtAssunto->Text();
      notificacoes->mensagem = meMensagens->Text();
      notificacoes->remetente = cmbRemetente->KeyValue();
      notificacoes->destinatario = qryDestinatario->FieldByName("EMAIL")->Value();
      notificacoes->tabela = vTabela;
      // The entity's id serves as the record's key, as the entity in the checks' messages and as
      // the owner of newly typed addresses in cadastrarEmails.
      notificacoes->chave = idEntidade;
      notificacoes->nome = qryDestinatario->FieldByName("RAZAO_SOCIAL")->Value();
      notificacoes->idProcesso = idProcesso;
      notificacoes->codigoEmpresa = codigoEmpresa;
      for (int i = 0; i < listaAnexos->Count(); ++i) {
        const TAnexo* anexo = listaAnexos->Objects(i);
        // Each notification gets its own copies of all the files; those meant for another entity
        // are sorted out in notificar.
        notificacoes->ListaAnexos->AddObject(listaAnexos->Strings(i),
                                             CopiaAnexo(*anexo, anexo->idEntidade));
      }
      // The notification keeps its own copy of the caller's entity: the
      // caller's list stays the caller's to free.
      if (ListaEntidades)
        for (int i = 0; i < ListaEntidades->Count(); ++i) {
          const TEntidade* entidade = ListaEntidades->Objects(i);
          double id = 0;
          // An entity with an id is matched by it, and otherwise by the text of its item, as in
          // gerenciarNotificacoes. Here a text that is not a number is simply no match and raises
          // nothing. The first match wins.
          const bool mesmo = entidade && !entidade->idEntidade.IsNull()
                                 ? MesmoId(entidade->idEntidade, idEntidade)
                                 : TryStrToFloat(Trim(ListaEntidades->Strings(i)), id) &&
                                       id == idEntidade.AsFloat();
          if (mesmo && entidade) {
            notificacoes->Entidade = entidade->Copia();
            break;
          }
        }
      // Set even when no entity matched, so that the empty one made by the constructor still
      // carries the row's id, by which notificar selects the files.
      notificacoes->Entidade->idEntidade = idEntidade;
      listaNotificacoes->AddObject(idEntidade.AsString(), std::move(nova));
    }
    notificacoes = nullptr;

    // All the notifications are checked before the first write, so one bad address stops the whole
    // batch and leaves nothing half sent. New addresses are stored before the notifications are
    // written.
    if (validarListaDeEmail(*listaNotificacoes)) {
      cadastrarEmails(*listaNotificacoes);
      if (notificar(*listaNotificacoes))
        MessageDlg("Notificações Geradas com Sucesso!", mtWarning, {mbOK}, 0);
      else
        MessageDlg("ATENÇÃO! " + IntToStr(falhasNotificacao) + " de " +
                       IntToStr(listaNotificacoes->Count()) +
                       " notificação(ões) não foi(ram) gerada(s) por completo. "
                       "Por favor verifique.",
                   mtWarning, {mbOK}, 0);
    }
    listaNotificacoes.reset();
    B_Sair->Click();
  } catch (const Exception& e) {
    // The pointer is cleared before the list that owns its object.
    notificacoes = nullptr;
    listaNotificacoes.reset();
    MessageDlg("Erro: " + e.Message(), mtError, {mbOK}, 0);
  }
}

// Stops at the first notification that fails, with one message that names the entity. The order of
// the tests decides which message appears when several things are missing: message, sender,
// subject, then e-mail.
bool TF_Notify::validarListaDeEmail(TListaNotificacoes& pListaNotificacoes) {
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const TNotificacoes& n = *pListaNotificacoes.Objects(i);
    const std::string entidade = n.chave.AsString() + " - " + n.nome.AsString() + "!";
    auto falha = [&](const std::string& texto) {
      MessageDlg(texto + entidade, mtWarning, {mbOK}, 0);
      return false;
    };
    if (Trim(n.mensagem.AsString()).empty())
      return falha("É Necessário Informar uma Mensagem para a Entidade: ");
    if (Trim(n.remetente.AsString()).empty())
      return falha("É Necessário Informar o Remetente para a Entidade: ");
    if (Trim(n.assunto.AsString()).empty())
      return falha("É Necessário Informar o Assunto para a Entidade: ");
    std::string lista = n.destinatario.AsString();
    if (Trim(lista).empty()) return falha("É Necessário informar o Email para a Entidade: ");
    // Takes the addresses off the front one at a time; what follows the last ';' is tested after
    // the loop. "A;B" tests A here and B below. A list that ends in ';' leaves an empty rest,
    // which is too short to be valid and is refused.
    for (size_t p = lista.find(';'); p != std::string::npos; p = lista.find(';')) {
      if (!EmailValido(lista.substr(0, p))) return falha("Email Inválido para a Entidade: ");
      lista.erase(0, p + 1);
    }
    if (!EmailValido(lista)) return falha("Email Inválido para a Entidade: ");
  }
  return true;
}

// New addresses become the entity's addresses of the process's kind. A
// failure here must not stop the notifications, which matter more.
void TF_Notify::cadastrarEmails(TListaNotificacoes& pListaNotificacoes) {
  const std::string tipo = TipoEmailProcesso("PE");
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const TNotificacoes& n = *pListaNotificacoes.Objects(i);
    // The added ';' closes the last address too, so the loop needs no step for a rest: "A;B"
    // becomes "A;B;" and gives A and B. An empty piece between two ';' is skipped.
    std::string lista = RemoveQuebras(Trim(n.destinatario.AsString()) + ";");
    for (size_t p = lista.find(';'); p != std::string::npos; p = lista.find(';')) {
      const std::string email = Trim(lista.substr(0, p));
      lista.erase(0, p + 1);
      if (email.empty()) continue;
      try {
        qryLocalizaEmailEntidade->Close();
        qryLocalizaEmailEntidade->ParamByName("ID_ENTIDADE").SetAsFloat(n.chave.AsFloat());
        qryLocalizaEmailEntidade->ParamByName("TIPO_EMAIL").SetAsString(tipo);
        qryLocalizaEmailEntidade->ParamByName("EMAIL").SetAsString(email);
        qryLocalizaEmailEntidade->Open();
        const bool existe = !qryLocalizaEmailEntidade->IsEmpty();
        qryLocalizaEmailEntidade->Close();
        // Already stored for this entity and kind, so it is not inserted again.
        if (existe) continue;
        qryInserirEmailEntidade->ParamByName("ID_ENTIDADE").SetAsFloat(n.chave.AsFloat());
        qryInserirEmailEntidade->ParamByName("TIPO_MAIL").SetAsString(tipo);
        // Stored in lower case, while the notification keeps the address as it was typed.
        qryInserirEmailEntidade->ParamByName("EMAIL").SetAsString(AnsiLowerCase(email));
        qryInserirEmailEntidade->ExecSQL();
      } catch (const Exception&) {
        // Closes the lookup the error may have left open and goes on with the next address,
        // without a word to the clerk.
        qryLocalizaEmailEntidade->Close();
      }
    }
  }
}

bool TF_Notify::notificar(TListaNotificacoes& pListaNotificacoes) {
  // Counts notifications and not errors: one with two failed files adds 1. btnEnviarClick shows
  // this number against the size of the list.
  falhasNotificacao = 0;
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    TNotificacoes& n = *pListaNotificacoes.Objects(i);
    TEntidade& entidade = *n.Entidade;
    const Variant idEntidade = entidade.idEntidade.IsNull() ? n.chave : entidade.idEntidade;

    // The attachments of this entity: those for everyone and its own.
    std::vector<const TAnexo*> anexos;
    std::string listaAnexo;
    for (int a = 0; a < n.ListaAnexos->Count(); ++a) {
      const TAnexo* anexo = n.ListaAnexos->Objects(a);
      // Id 0 marks a file for everyone; any other id must be this entity's. With files for 0, 7
      // and 9, entity 7 receives the first two.
      if (anexo->idEntidade.AsFloat() != 0 && !MesmoId(anexo->idEntidade, idEntidade)) continue;
      anexos.push_back(anexo);
      if (!listaAnexo.empty()) listaAnexo += "; ";
      listaAnexo += anexo->nomeArquivo.AsString();
    }

    bool completa = true;
    try {
      // The number is drawn before the insert because the files below need it to point at their
      // notification.
      const double id = ProximoSequencial("VORTA.SQ_NOTIFICACAO");
      qryInserirNotificacoes->ParamByName("id_notificacao").SetAsFloat(id);
      qryInserirNotificacoes->ParamByName("id_processo_notificacao").SetValue(n.idProcesso);
      qryInserirNotificacoes->ParamByName("tipo").SetAsString("E");
      qryInserirNotificacoes->ParamByName("remetente").SetAsString(n.remetente.AsString());
      qryInserirNotificacoes->ParamByName("destinatario").SetAsString(n.destinatario.AsString());
      qryInserirNotificacoes->ParamByName("tabela").SetAsString(n.tabela.AsString());
      qryInserirNotificacoes->ParamByName("chave").SetValue(n.chave);
      qryInserirNotificacoes->ParamByName("codigo_empresa").SetValue(n.codigoEmpresa);

      if (entidade.ListaTags) {
        const int t = entidade.ListaTags->IndexOf(kListaAnexo);
        // The names, joined with "; ", have to be in the tag before the texts are replaced below.
        // The change stays in this notification's own copy of the entity.
        if (t >= 0) entidade.ListaTags->Objects(t)->valor = listaAnexo;
      }
      // The message and the subject go through the same tags, so a tag works in either.
      qryInserirNotificacoes->ParamByName("mensagem")
          .SetAsString(SubstituiVariavelMensagem(entidade.ListaTags.get(), n.mensagem.AsString()));
      qryInserirNotificacoes->ParamByName("assunto").SetAsString(
          SubstituiVariavelMensagem(entidade.ListaTags.get(), n.assunto.AsString()));
      qryInserirNotificacoes->ExecSQL();

      // The notification is already committed at this point, so a file that cannot be read or
      // inserted does not undo it. The clerk is told, the remaining files still go, and the
      // notification counts as incomplete.
      for (const TAnexo* anexo : anexos) {
        try {
          qryInserirAnexoNotificacao->ParamByName("ID_NOTIFICACAO").SetAsFloat(id);
          qryInserirAnexoNotificacao->ParamByName("ANEXO").SetAsBlob(
              ReadFileBytes(anexo->caminhoArquivo.AsString()));
          qryInserirAnexoNotificacao->ParamByName("NOME_ARQUIVO")
              .SetAsString(anexo->nomeArquivo.AsString());
          qryInserirAnexoNotificacao->ExecSQL();
        } catch (const Exception& e) {
          completa = false;
          MessageDlg("Erro ao gerar Anexo Notificação. Erro: " + e.Message(), mtError, {mbOK}, 0);
        }
      }
    } catch (const Exception& e) {
      // When the number or the notification's own insert fails, its files are not tried, and the
      // loop goes on with the next notification.
      completa = false;
      MessageDlg("Erro ao gerar Notificação. Erro: " + e.Message(), mtError, {mbOK}, 0);
    }
    if (!completa) ++falhasNotificacao;
  }
  return falhasNotificacao == 0;
}

}  // namespace vorta
