#pragma once
// "Gerar Frete": the freight document of the notes selected in the invoiced
// notes list, for the invoicing screen's romaneio. The clerk gives the
// sender, the price or freight type, the cargo nature, the weight, the
// carrier, who pays and an observation; the server builds the document from
// the notes handed over under CLAUSULA_IN key 1.
//
// Companies that compute freight automatically (calcula_frete_automatico)
// get weights and value from the romaneio's orders of the selected notes,
// tare included; the others type the price and take the notes' own weight.
// Numeric fields are plain edits holding the value as text.
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_GerarFrete : public TF_Single_Form {
 public:
  explicit TF_GerarFrete(TComponent* owner);
  ~TF_GerarFrete() override;

  TSpeedButton* SpeedButton1{};  // "Gerar Frete"

  TGroupBox* GroupBox1{};  // "Remetente"
  TEdit* NumEdit1{};       // sender entity
  TSpeedButton* B_PesquisaRemetente{};
  TLabel* Label1{};   // its name
  TLabel* Label11{};  // its state

  TGroupBox* GroupBox3{};  // manual composition
  TEdit* NumEdit2{};       // freight price
  TSpeedButton* B_PesquisaPreco{};
  TLabel* Label2{};   // price description
  TLabel* Label9{};   // freight type
  TEdit* NumEdit6{};  // "Valor / Tonelada"
  TEdit* NumEdit3{};  // cargo nature (manual)
  TSpeedButton* B_PesquisaNatureza{};
  TLabel* Label3{};
  TEdit* NumEdit4{};  // "Peso Notas" (read-only)
  TEdit* NumEdit7{};  // "Qtde Itens" (read-only)
  TEdit* NumEdit5{};  // "Considerar Peso"
  TEdit* Edit1{};     // carrier number
  TSpeedButton* B_PesquisaTransportadora{};
  TLabel* Label16{};                 // carrier name
  TRadioGroup* RuzaviRadioGroup1{};  // "Pago", "A Pagar"

  TGroupBox* GroupBox4{};        // automatic composition
  TRadioGroup* cxRadioGroup1{};  // "Tipo Frete": "Carne", "Farinha", "Sebo"
  TEdit* NumEdit9{};             // cargo nature (automatic)
  TSpeedButton* B_PesquisaNaturezaAutomatica{};
  TLabel* Label22{};

  TGroupBox* GroupBox5{};  // "Observações"
  TMemo* Memo1{};
  TSpeedButton* B_InsereObservacao{};
  TSpeedButton* SpeedButton2{};

  TQuery* Q_Parametros{};
  TQuery* Q_Peso{};
  TQuery* Q_FretePedidoAutomatico{};
  TQuery* Q_Transportadora{};
  TQuery* Q_Observacao{};
  TQuery* Q_Observacao_CTRC{};

  // The composition chosen when the screen was shown.
  bool Automatico() const;

  void FormShow(TObject* Sender) override;
  virtual void NumEdit1Exit(TObject* Sender);
  virtual void NumEdit2Exit(TObject* Sender);
  virtual void NumEdit3Exit(TObject* Sender);
  virtual void NumEdit9Exit(TObject* Sender);
  virtual void Edit1Exit(TObject* Sender);
  virtual void B_PesquisaRemetenteClick(TObject* Sender);
  virtual void B_PesquisaPrecoClick(TObject* Sender);
  virtual void B_PesquisaNaturezaClick(TObject* Sender);
  virtual void B_PesquisaNaturezaAutomaticaClick(TObject* Sender);
  virtual void B_PesquisaTransportadoraClick(TObject* Sender);
  virtual void B_InsereObservacaoClick(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);

 private:
  // The company of the list's current note.
  Variant Empresa() const;
};

extern TF_GerarFrete* F_GerarFrete;

// Creates the screen as an application form, shows it and releases it.
void MostraGerarFrete();

}  // namespace vorta
