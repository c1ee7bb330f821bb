// The list's buttons: a new title, the current one changed or deleted in
// the detail, and the comma-separated export of the titles shown.
#include <fstream>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/RotinasControles.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// A field of the export: a text holding the separator, a quote or a line
// break is quoted (its quotes doubled), so every title stays one record of
// the same fields.
std::string CampoCsv(const std::string& TextoAcoes) {
  if (TextoAcoes.find_first_of(",\"\r\n") == std::string::npos) return TextoAcoes;
  std::string r = "\"";
  for (char c : TextoAcoes) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

std::string DataAcoes(TDataSet& d, const char* campo) {
  TField* f = d.FieldByName(campo);
  return f->IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", f->AsDateTime());
}

std::string ValorAcoes(TDataSet& d, const char* campo) {
  TField* f = d.FieldByName(campo);
  if (f->IsNull()) return "";
  std::string v = FormatFloat("0.00", f->AsFloat());
  for (char& c : v)
    if (c == ',') c = '.';
  return v;
}

std::string TextoAcoes(TDataSet& d, const char* campo) {
  return CampoCsv(d.FieldByName(campo)->AsString());
}

}  // namespace

void TF_Titulo_Receber_Novo::B_NovoClick(TObject*) {
  detalhe_->b_parcela->SetEnabled(true);
  detalhe_->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_Titulo_Receber->IsEmpty()) return;
  detalhe_->b_parcela->SetEnabled(false);
  detalhe_->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_Titulo_Receber->IsEmpty()) return;
  detalhe_->ExcluiRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::b_exportarClick(TObject*) {
  // 1.
  if (!CurrentInteraction().executeDialog(*OpenDialog1)) return;
  if (Trim(OpenDialog1->FileName).empty())
    Recusa("ATENÇÃO: Escolha um arquivo de saída válido !", mtError);
  // 2.
  TQuery* q = Q_Titulo_Receber;
  if (!q->Active() || q->IsEmpty()) Recusa("Não há dados para serem gerados !", mtInformation);
  // 3.
  const std::string nome = OpenDialog1->FileName + ".csv";
  std::ofstream arquivo(nome, std::ios::binary | std::ios::trunc);
  if (!arquivo) throw Exception("Não foi possível criar o arquivo " + nome);
  // 4.
  arquivo
      << "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
         "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r\n";
  // 5.
  const int atual = q->RecNo();
  q->DisableControls();
  for (q->First(); !q->Eof(); q->Next()) {
    TDataSet& d = *q;
    arquivo << TextoAcoes(d, "CODIGO_EMPRESA") << "," << TextoAcoes(d, "CHAVE") << ","
            << TextoAcoes(d, "CODIGO_ESPECIE") << "," << TextoAcoes(d, "NUMERO_TITULO") << ","
            << TextoAcoes(d, "DESCRICAO_TITULO") << "," << TextoAcoes(d, "CODIGO_CLIENTE") << ","
            << TextoAcoes(d, "CODIGO_EMPENHO") << "," << DataAcoes(d, "DATA_EMISSAO") << ","
            << DataAcoes(d, "DATA_VENCIMENTO") << "," << DataAcoes(d, "DATA_VENCIMENTO_ORIGINAL")
            << "," << ValorAcoes(d, "VALOR") << "," << DataAcoes(d, "DATA_BAIXA") << ","
            << ValorAcoes(d, "VALOR_RECEBIDO") << "," << TextoAcoes(d, "CODIGO_TIPO_BAIXA") << ", "
            << TextoAcoes(d, "DESCRICAO_ESPECIE_COBRANCA") << "\r\n";
  }
  if (atual > 0) q->SetRecNo(atual);
  q->EnableControls();
  // 6.
  arquivo.close();
  MessageDlg("Arquivo gerado !", mtInformation, {mbOK});
}

}  // namespace vorta
