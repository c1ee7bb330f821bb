// The e-mail of a boleto: a notification queued for the client's finance
// contacts with the PDF attached, sent later by the mail process.
#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSistema.h"
#include "frame/U_Notify.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// One console warning about missing addresses per generator.
bool AvisoNotificacaoExibido = false;

// Asked before the larger query so that a company that does not mail boletos ends quietly, while
// one that does but yields no mail data gets a warning.
const char* const kSqlEmpresaEnviaBoleto = R"sql(
SELECT TR.SEQUENCIAL_TITULO_RECEBER
  FROM VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
   AND P.ENVIAR_EMAIL_BOLETO = 1
   AND TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// The (+) joins keep the title when the text, the notification process or the invoice is missing;
// those columns are then null. Client and company are plain joins, so without them there is no
// row. A title tied to several invoices gives several rows, and the caller reads the first.
const char* const kSqlDadosEmail = R"sql(
SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, ATXT.ASSUNTO, ATXT.MENSAGEM, PN.REMETENTE_DEFAULT,
       CL.ID_ENTIDADE, CL.RAZAO_SOCIAL, CL.CGC CLIENTE_CNPJ, PN.ID_PROCESSO_NOTIFICACAO,
       TR.CODIGO_EMPRESA, TR.SEQUENCIAL_TITULO_RECEBER, EMP.CGC EMPRESA_CNPJ,
       EMP.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, EMP.ENDERECO EMPRESA_ENDERECO, EMP.CEP EMPRESA_CEP,
       EMP.UF EMPRESA_UF, EMP.CIDADE EMPRESA_CIDADE, NS.NOTA_SAIDA, TR.DATA_VENCIMENTO
  FROM VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.CLIENTE CL, VORTA_FIN.PARAMETROS P,
       VORTA_FIS.EMPRESA EMP, VORTA.AUTO_TEXTO ATXT, VORTA.PROCESSO_NOTIFICACAO PN,
       VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS
 WHERE CL.CODIGO_CLIENTE = TR.CODIGO_CLIENTE
   AND P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
   AND P.ENVIAR_EMAIL_BOLETO = 1
   AND EMP.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
   AND ATXT.ID_AUTO_TEXTO (+) = P.ID_AUTO_TEXTO
   AND PN.ID_PROCESSO_NOTIFICACAO (+) = ATXT.ID_PROCESSO_NOTIFICACAO
   AND RT.SEQUENCIAL_TITULO_RECEBER (+) = TR.SEQUENCIAL_TITULO_RECEBER
   AND NS.SEQUENCIAL_NOTA_SAIDA (+) = RT.SEQUENCIAL_NOTA_SAIDA
   AND TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// The filter on type 'FI' admits finance addresses only. An entity without one gives no rows,
// hence an empty recipient list.
const char* const kSqlEntidade = R"sql(
select e.codigo_entidade , e.nome, em.email, nvl(em.tipo_mail,'FI')   tipo_mail
  from vorta_ven.entidade e, vorta_ven.entidade_email em
 where em.id_entidade(+)        = e.id_entidade
   and em.tipo_mail             = 'FI'
   and e.id_entidade = :id_entidade
 order by em.id_entidade_email
)sql";

const char* const kSqlNFeAutorizada = R"sql(
select nf.numero_documento, nf.serie
  from vorta_fin.relacionamento_titulo_receber rt, vorta_mat.nota_saida ns,
       vorta_nfe.nota_fiscal nf
 where rt.sequencial_titulo_receber = :sequencial_titulo_receber
   and ns.sequencial_nota_saida = rt.sequencial_nota_saida
   and ns.situacao = 'I'
   and nf.id_nota_fiscal = ns.id_nota_fiscal
   and nf.situacao = 'A'
)sql";

}  // namespace

// Puts the title's data into the tags the message text can use. ColunaCliente lets datasets that
// name the client column differently share this code; the other column names are fixed, so the
// dataset must have them.
void AdicionaVariaveisBoleto(TEntidade& Entidade, TDataSet& Titulo, const char* ColunaCliente) {
  for (auto [tag, coluna] :
       {std::pair{"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},
        std::pair{"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
        std::pair{"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
        std::pair{"<EMPRESA_CEP>", "EMPRESA_CEP"}, std::pair{"<EMPRESA_UF>", "EMPRESA_UF"},
        std::pair{"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
        std::pair{"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
        std::pair{"<CLIENTE_RAZAO_SOCIAL>", ColunaCliente}})
    Entidade.adicionarTag(Variant(tag), Titulo.FieldByName(coluna)->Value());
  // These tags have no data here but are still given an empty value, so a text shared with other
  // mailings finds each of them defined.
  for (const char* vazia :
       {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
        "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
        "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
    Entidade.adicionarTag(Variant(vazia), Variant(""));
  Entidade.adicionarTag(Variant("<TITULO_DATA_VENCIMENTO>"),
                        Variant(Titulo.FieldByName("DATA_VENCIMENTO")->AsString()));
  Entidade.adicionarTag(Variant("<TITULO_NUMERO_NOTA>"),
                        Variant(Titulo.FieldByName("NOTA_SAIDA")->AsString()));
}

// Must run before any notification, since the queries made here are used without a null check. It
// also rearms the missing-address warning, whose flag is shared by the whole process and not kept
// per object.
void TF_eDocImpressaoBoleto::CriaNotificacao() {
  AvisoNotificacaoExibido = false;
  qryDadosEmail = QueryDaTela(this, "qryDadosEmail", kSqlDadosEmail);
  qryEntidade = QueryDaTela(this, "qryEntidade", kSqlEntidade);
}

// Joins the addresses in query order with ";" between them: contacts A and B give "A;B", no
// contacts give an empty string.
std::string TF_eDocImpressaoBoleto::EmailsFinanceirosEntidade(const Variant& IdEntidade) {
  qryEntidade->Close();
  qryEntidade->ParamByName("id_entidade").SetValue(IdEntidade);
  qryEntidade->Open();
  std::string emails;
  for (qryEntidade->First(); !qryEntidade->Eof(); qryEntidade->Next())
    emails += (emails.empty() ? "" : ";") + qryEntidade->FieldByName("EMAIL")->AsString();
  return emails;
}

// True does not mean an e-mail was queued: it is also the answer when sending is off or the
// company does not mail boletos. NotificacaoGerada tells whether one was really queued.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo,
                                                         const std::string& Caminho, bool Enviar) {
  // Cleared first so that an early return cannot leave the previous title's answer behind.
  NotificacaoGerada = false;
  if (!Enviar) return true;
  const Variant titulo(SequencialTitulo);
  if (AbreQuery(kSqlEmpresaEnviaBoleto, {{"SEQUENCIAL_TITULO_RECEBER", titulo}})->IsEmpty())
    return true;
  qryDadosEmail->Close();
  qryDadosEmail->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(titulo);
  qryDadosEmail->Open();
  TQuery& d = *qryDadosEmail;
  if (d.IsEmpty()) {
    // The console's log says it without the warning's opening word.
    if (F_eDocBoleto) {
      F_eDocBoleto->exibirLog("Esta empresa não está com parâmetros de Notificação configurados.",
                              clRed);
    } else {
      const char* aviso =
          "ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.";
      // The title screen gets the warning as an exception, which ends the call here. The dialog
      // path goes on and returns true.
      if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(aviso);
      MessageDlg(aviso, mtWarning, {mbOK});
    }
    return true;
  }
  const std::string destinatarios =
      EmailsFinanceirosEntidade(d.FieldByName("ID_ENTIDADE")->Value());
  const std::string remetente = d.FieldByName("REMETENTE_DEFAULT")->AsString();

  Owned<TF_Notify> composer(make<TF_Notify>(this));
  auto notificacao = std::make_unique<TNotificacoes>();
  // The reference stays valid after the pointer is moved into the list, because the move changes
  // the owner and not the object.
  TNotificacoes& n = *notificacao;
  n.chave = titulo;
  n.tabela = Variant("VORTA_FIN.TITULO_RECEBER");
  n.remetente = Variant(remetente);
  n.destinatario = Variant(destinatarios);
  n.assunto = d.FieldByName("ASSUNTO")->Value();
  n.mensagem = d.FieldByName("MENSAGEM")->Value();
  n.nome = d.FieldByName("RAZAO_SOCIAL")->Value();
  n.codigoEmpresa = d.FieldByName("CODIGO_EMPRESA")->Value();
  n.idProcesso = d.FieldByName("ID_PROCESSO_NOTIFICACAO")->Value();
  n.Entidade->idEntidade = d.FieldByName("ID_ENTIDADE")->Value();
  AdicionaVariaveisBoleto(*n.Entidade, d, "RAZAO_SOCIAL");
  // Without a path the stored boleto is written out again. If that gives nothing, the notification
  // goes on with no attachment and no <LISTA_ANEXO> tag.
  const std::string caminho = Caminho.empty() ? carregarBoleto(SequencialTitulo) : Caminho;
  if (!caminho.empty()) {
    auto anexo = std::make_unique<TAnexo>();
    anexo->nomeArquivo = Variant(NomeSemPasta(caminho));
    anexo->caminhoArquivo = Variant(caminho);
    anexo->tamanhoArquivo = Variant(getTamanhoArquivoFormatado(caminho));
    const std::string nome = NomeSemPasta(caminho);
    n.ListaAnexos->AddObject(nome, std::move(anexo));
    n.Entidade->adicionarTag(Variant("<LISTA_ANEXO>"), Variant(nome));
  }
  // Both sender and recipient are needed. If either is blank, the notification is dropped when the
  // method returns.
  if (!Trim(destinatarios).empty() && !Trim(remetente).empty()) {
    TListaNotificacoes lista;
    lista.AddObject(FormatFloat("0", SequencialTitulo), std::move(notificacao));
    NotificacaoGerada = composer->notificar(lista);
    return NotificacaoGerada;
  }
  // Once the warning has been shown, or with no console to show it in, a missing address does not
  // count as a failure.
  if (AvisoNotificacaoExibido || !F_eDocBoleto) return true;
  Owned<TQuery> nfe = AbreQuery(kSqlNFeAutorizada, {{"sequencial_titulo_receber", titulo}});
  // The invoice only serves the log text, so a title without an authorized one leaves number and
  // series blank.
  const std::string numero = nfe->IsEmpty() ? "" : nfe->FieldByName("numero_documento")->AsString();
  const std::string serie = nfe->IsEmpty() ? "" : nfe->FieldByName("serie")->AsString();
  if (Trim(remetente).empty())
    F_eDocBoleto->exibirLog(
        "É necessário informar o email do remetente(Processo Notificação 1) para a NFe " + numero +
            " série " + serie,
        clRed);
  // Tested apart from the sender, so both gaps can be logged for the same title.
  if (Trim(destinatarios).empty())
    F_eDocBoleto->exibirLog(
        "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) "
        "para a NFe " +
            numero + " série " + serie,
        clRed);
  // Later titles without addresses return true at the check above until CriaNotificacao clears the
  // flag.
  AvisoNotificacaoExibido = true;
  return false;
}

}  // namespace vorta
